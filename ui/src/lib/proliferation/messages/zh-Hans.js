// Texts of the proliferation dialog (Simplified Chinese).
export default {
  title: '增殖分析',
  close: '关闭',
  open: '增殖',
  openTip: '染料稀释代数和增殖指数',
  menu: '增殖分析…',
  dyeParameter: '染料参数',
  dyeHint: '选择 CFSE、CellTrace 或类似染料通道',
  gate: '门 (可选)',
  allEvents: '全部事件',
  maxGenerations: '最大代数',
  run: '运行分析',
  running: '正在分析…',
  gateNotFound: '未找到所选的门。',
  metricsTitle: '增殖指标',
  totalEvents: '事件总数：',
  unassigned: '不属于任何代 (比第 {last} 代更暗)：{events} 个事件 ({percent})',
  raise: '提高最大代数以纳入它们。',
  empty: '选择染料参数并运行分析',
  chartTitle: '代数分布',
  gen: '第 {n} 代',
  columns: {
    gen: '代',
    events: '事件',
    percent: '%',
    peak: '峰值',
    mean: '平均 MFI',
    sd: 'SD',
    precursors: '前体细胞'
  },
  metrics: {
    division_index: {
      label: '分裂指数：',
      tip: '所有原始细胞 (包括未分裂的) 的平均分裂次数。Σ i·Pᵢ / Σ Pᵢ，其中 Pᵢ = Nᵢ / 2ⁱ 是第 i 代 Nᵢ 个事件背后的原始细胞数。'
    },
    proliferation_index: {
      label: '增殖指数：',
      tip: '至少分裂过一次的原始细胞的平均分裂次数。Σ i·Pᵢ / (Σ Pᵢ − P₀)。'
    },
    percent_divided: {
      label: '% 已分裂：',
      tip: '至少分裂过一次的原始细胞百分比 (前体频率)。(Σ Pᵢ − P₀) / Σ Pᵢ。'
    },
    expansion_index: {
      label: '扩增指数：',
      tip: '整个培养物的扩增倍数：每个原始细胞现在对应的细胞数。Σ Nᵢ / Σ Pᵢ。'
    },
    replication_index: {
      label: '复制指数：',
      tip: '仅应答细胞的扩增倍数：每个分裂过的原始细胞对应的分裂后细胞数。(Σ Nᵢ − N₀) / (Σ Pᵢ − P₀)。'
    },
    precursor_count: {
      label: '前体细胞数：',
      tip: '原始细胞数的估计值：每代的事件数除以 2 的代数次幂后求和。Σ Pᵢ。'
    },
    peak_ratio: {
      label: '峰比：',
      tip: '扣除自发荧光后，各代拟合的染料强度与前一代之比。0.5 表示每次分裂染料恰好减半。'
    }
  }
};
