// Texts of the proliferation dialog (Japanese).
export default {
  title: '増殖解析',
  close: '閉じる',
  open: '増殖',
  openTip: '色素希釈による世代と増殖指数',
  menu: '増殖解析…',
  dyeParameter: '色素パラメーター',
  dyeHint: 'CFSE、CellTrace などの色素チャネルを選択',
  gate: 'ゲート (任意)',
  allEvents: '全イベント',
  maxGenerations: '最大世代数',
  run: '解析を実行',
  running: '解析中…',
  gateNotFound: '選択したゲートが見つかりません。',
  metricsTitle: '増殖の指標',
  totalEvents: '総イベント数:',
  unassigned: 'どの世代にも入らないもの (第 {last} 世代より暗い): {events} イベント ({percent})',
  raise: 'それらを含めるには最大世代数を上げてください。',
  empty: '色素パラメーターを選択して解析を実行してください',
  chartTitle: '世代の分布',
  gen: '第 {n} 世代',
  columns: {
    gen: '世代',
    events: 'イベント',
    percent: '%',
    peak: 'ピーク',
    mean: '平均 MFI',
    sd: 'SD',
    precursors: '前駆細胞'
  },
  metrics: {
    division_index: {
      label: '分裂指数:',
      tip: '分裂していない細胞も含む、元の全細胞の平均分裂回数。Σ i·Pᵢ / Σ Pᵢ。ここで Pᵢ = Nᵢ / 2ⁱ は第 i 世代の Nᵢ イベントの元になった細胞数です。'
    },
    proliferation_index: {
      label: '増殖指数:',
      tip: '1 回以上分裂した元の細胞の平均分裂回数。Σ i·Pᵢ / (Σ Pᵢ − P₀)。'
    },
    percent_divided: {
      label: '% 分裂:',
      tip: '1 回以上分裂した元の細胞の割合 (前駆細胞頻度)。(Σ Pᵢ − P₀) / Σ Pᵢ。'
    },
    expansion_index: {
      label: '拡大指数:',
      tip: '培養全体の増加倍率: 元の細胞 1 個あたりの現在の細胞数。Σ Nᵢ / Σ Pᵢ。'
    },
    replication_index: {
      label: '複製指数:',
      tip: '応答した細胞のみの増加倍率: 分裂した元の細胞 1 個あたりの分裂後の細胞数。(Σ Nᵢ − N₀) / (Σ Pᵢ − P₀)。'
    },
    precursor_count: {
      label: '前駆細胞数:',
      tip: '元の細胞数の推定値: 各世代のイベント数を 2 の世代数乗で割って合計したもの。Σ Pᵢ。'
    },
    peak_ratio: {
      label: 'ピーク比:',
      tip: '自家蛍光を差し引いた、各世代の色素強度の前世代に対するフィット値の比。0.5 は分裂ごとに色素がちょうど半分になることを意味します。'
    }
  }
};
