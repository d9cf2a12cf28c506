// Texts of the AI analysis dialogs (Simplified Chinese).
export default {
  shared: {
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
