// Texts of the AI analysis dialogs (Simplified Chinese).
export default {
  shared: {
    close: '关闭',
    noFileOpenFirst: '未加载文件。请先打开 FCS 文件。',
    dataAnalysisSteps: { one: '{count} 个数据分析步骤', other: '{count} 个数据分析步骤' },
    copy: '复制',
    copied: '已复制！',
    events: { one: '{n} 个事件', other: '{n} 个事件' },
    parameters: { one: '{count} 个参数', other: '{count} 个参数' },
    params: { one: '{count} 个参数', other: '{count} 个参数' },
    gates: { one: '{count} 个门', other: '{count} 个门' },
    noFile: '未加载文件。请先打开 FCS 文件。',
    noProvider: '未配置 AI 提供方。',
    configureFirst: '请先在设置中配置 AI 提供方。',
    gateTypes: {
      rectangle: '矩形',
      polygon: '多边形',
      ellipse: '椭圆',
      quadrant: '象限',
      range: '范围',
      boolean: '布尔',
      label: '标签'
    }
  },
  gating: {
    title: 'AI 引导设门',
    orDescribe: '或者描述您的需求，让助手来操作工具：',
    instructionPlaceholder:
      '描述您想要的门 (例如“对淋巴细胞群体设门”或“建议 T 细胞组合的设门策略”)…',
    suggestGates: '建议门',
    analyzingData: '正在分析数据…',
    quickActions: '快捷操作：',
    presets: {
      tCellStrategy: '建议 T 细胞免疫表型分析的标准设门策略',
      lymphocyteScatter: '创建淋巴细胞散射门',
      cd3cd4: '对 CD3+ CD4+ 群体设门',
      singlets: '设置单细胞区分门',
      viability: '创建活性门以排除死细胞'
    },
    namePopulations: '用 AI 命名群体',
    analyzingPopulations: '正在分析群体…',
    namePopulationsHint: {
      one: 'AI 将为您的 {count} 个门建议有生物学意义的名称',
      other: 'AI 将为您的 {count} 个门建议有生物学意义的名称'
    },
    analyzingDistributions: 'AI 正在分析您的数据分布…',
    gatesSuggested: { one: '建议了 {count} 个门', other: '建议了 {count} 个门' },
    applyAll: '全部应用',
    apply: '应用',
    applied: '已应用',
    applyParentFirst: '请先应用其父门“{parent}”。',
    noStructuredSuggestions: '未返回结构化的门建议。AI 已在上方给出指导。',
    withheld: {
      one: '{count} 个建议的门未通过应用的检查，已被扣留：',
      other: '{count} 个建议的门未通过应用的检查，已被扣留：'
    },
    withheldItem: '{name} — {reason}',
    withheldReasons: {
      parent: '其父门已被扣留或找不到',
      marker: '其名称声称的标志物既不在其通道上，也不在其父门上',
      singlet: '它不在此文件的单细胞对角线上',
      geometry: '其形状或坐标在此文件中不可能包含任何事件',
      unverifiable: '无法读取文件进行检查'
    },
    newQuery: '新查询',
    populationNames: '群体名称',
    applying: '正在应用 "{name}"…',
    evaluating: '正在计算门…',
    unsupportedGateType: '不支持的门类型：{type}',
    createGateFailed: '创建门失败：{error}',
    notConfigured: '未配置 AI 提供方。',
    providerNotReady: '当前提供方配置不正确',
    notConfiguredHint: '请在 AI 设置中设置提供方以使用 AI 引导设门。'
  },
  report: {
    title: 'AI 报告生成器',
    palette: '生成 AI 报告',
    noFileTitle: '未加载文件',
    noFileText: '打开 FCS 文件以生成报告。',
    noProvider: '未配置 AI 提供方。请在 AI 设置中设置提供方。',
    reportType: '报告类型',
    types: {
      full: { label: '完整分析', description: '包含所有部分的综合报告' },
      statistics: { label: '群体统计', description: '所有已设门群体的详细统计' },
      qc: { label: '质控摘要', description: '质量控制评估和说明' },
      summary: { label: '快速摘要', description: '主要发现的简要概述' },
      references: { label: '文献与参考', description: '相关论文、OMIP 组合和实验方案' }
    },
    focus: '额外关注点 (可选)',
    focusPlaceholder: '例如：关注 T 细胞亚群、与预期范围比较…',
    file: '文件：{name}',
    generate: '生成报告',
    configure: '请在设置中配置 AI 提供方以生成报告。',
    busy: '正在生成报告 — 正在分析您的数据…',
    download: '下载 .md',
    newReport: '新报告',
    steps: { one: '{count} 个数据分析步骤', other: '{count} 个数据分析步骤' },
    exportWhat: '报告导出',
    markdown: 'Markdown'
  },
  dataCheck: {
    title: '数据质量检查',
    palette: '检查数据质量',
    fullCheck: '完整 AI 检查',
    noFile: '未加载文件。打开 FCS 文件以检查数据质量。',
    heading: 'AI 驱动的质量检查',
    intro: '检查 {file} 中的碎片、双联体、死细胞、饱和、异常群体和仪器伪影。',
    run: '检查我的数据',
    busy: '正在检查数据的质量问题…',
    runAgain: '再次运行',
    steps: { one: '执行了 {count} 项数据检查', other: '执行了 {count} 项数据检查' }
  },
  batch: {
    title: '批量洞察',
    palette: '批量洞察',
    tooFew: '至少加载 2 个 FCS 文件才能使用批量洞察。',
    loaded: { one: '当前已加载 {count} 个文件。', other: '当前已加载 {count} 个文件。' },
    heading: '选择要比较的文件',
    selectAll: '全选',
    clear: '清除',
    selected: { one: '已选 {count} 个文件', other: '已选 {count} 个文件' },
    selectTwo: '— 请至少选择 2 个',
    run: '分析批次',
    busy: { one: '正在比较 {count} 个文件…', other: '正在比较 {count} 个文件…' },
    newAnalysis: '新分析',
    steps: { one: '{count} 个分析步骤', other: '{count} 个分析步骤' }
  },
  gateReview: {
    title: '门审阅',
    button: 'AI 门审阅',
    notFound: '未找到门。',
    noFile: '未加载文件。打开 FCS 文件以审阅此门。',
    heading: 'AI 门审阅',
    intro: '审阅 {name} ({type}) 的放置准确性、群体分离、事件计数和常见设门问题。',
    ofTotal: '占总数 {pct}%',
    ofParent: '占父群 {pct}%',
    run: '审阅门',
    busy: '正在审阅门的放置和统计…',
    runAgain: '再次运行',
    steps: { one: '执行了 {count} 个分析步骤', other: '执行了 {count} 个分析步骤' }
  }
};
