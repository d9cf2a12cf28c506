// Texts of the statistics panel, batch analysis and event export (Simplified Chinese).
export default {
  stats: {
    rows: { one: '{count} 行', other: '{count} 行' },
    updating: '正在更新…',
    scope: {
      thisFile: '此文件',
      thisFileTip: '仅当前文件的统计',
      allFiles: '全部 {count} 个文件',
      allFilesTip: '所有打开的文件，便于在样本间比较群体'
    },
    populationStat: { count: '计数', percent_of_total: '% 总数', percent_of_parent: '% 父群' },
    parameterStat: {
      mean: '均值',
      median: '中位数',
      geometric_mean: '几何均值',
      std_dev: 'SD',
      cv: 'CV',
      robust_cv: 'rCV',
      min: '最小值',
      max: '最大值'
    },
    table: {
      file: '文件',
      sortFilesTip: '按名称排序样本',
      population: '群体',
      sortPopulationsTip: '在每个父群内按名称排序群体',
      sortStatTip: '在每个父群内按此统计量排序',
      removeColumnTip: '删除此列',
      removeColumnAria: '删除 {column} 列',
      noGates: '未定义门。绘制门以查看统计。',
      notCounted: '未计数',
      addStatsHint: '用 {button} 添加 MFI 和离散度统计 — 可并排显示多个参数。',
      regionLabel: '群体统计',
      geoMeanCoverageLow:
        '仅用 {total} 个值中的 {used} 个计算：{excluded}% 为零或负值而被排除，因此描述的是群体的阳性部分，而非全部。',
      geoMeanCoverage: '{total} 个值中 {used} 个的几何均值：只有正值才能取对数。'
    },
    copy: {
      tip: '复制为 TSV — 所选行，未选择时为整个表',
      copyRows: '复制 {count} 行'
    },
    addStat: {
      button: '+ 统计',
      tip: '添加统计列',
      population: '群体',
      statistic: '统计量',
      parameters: '参数',
      filterParameters: '筛选参数…',
      noMatchingParameter: '没有匹配的参数。',
      addColumns: { zero: '添加列', one: '添加 {count} 列', other: '添加 {count} 列' },
      clearParameterColumns: '清除参数列'
    },
    exportMenu: {
      heading: '导出{scope}',
      currentFile: '当前文件',
      filesScope: { one: '{count} 个文件', other: '{count} 个文件' },
      table: '此表',
      tableHint: '每个群体一行，列如表中所示',
      allParameters: '所有参数',
      allParametersHint: '每个参数一行 — 用于标志物扫描'
    },
    errors: {
      ancestorNotCounted: '无法对“{parent}”计数，因此也无法对其中的群体计数。',
      noStatistics: '无法为打开的文件计算任何统计。',
      clipboard: '无法写入剪贴板。',
      nothingToExport: '未打开文件或未定义门',
      partialExport: '已导出 {exported}/{total} 个文件。没有统计的文件：{skipped}。'
    }
  },
  analysis: {
    close: '关闭',
    cancel: '取消',
    stat: {
      count: '计数',
      percentOfTotal: '占总数 %',
      percentOfParent: '占父群 %',
      mean: '均值',
      median: '中位数',
      geoMean: '几何均值',
      stdDev: '标准差',
      cvPercent: 'CV%'
    },
    batch: {
      title: '批量分析',
      matrixSize: '{files} × {gates}',
      files: { one: '{count} 个文件', other: '{count} 个文件' },
      gates: { one: '{count} 个门', other: '{count} 个门' },
      metric: '指标：',
      parameter: '参数：',
      refresh: '刷新',
      loading: '正在加载…',
      exportMatrix: '导出矩阵',
      exportMatrixTip: '将上表 (所选统计量) 保存为 CSV',
      exportFull: '完整导出',
      exportFullTip: '将每个文件、门和参数的所有统计保存为 CSV',
      exporting: '正在导出第 {current}/{total} 个文件…',
      cancelExport: '取消导出',
      computing: '正在计算批量统计…',
      cancelling: '正在取消…',
      fileProgress: '文件 {current}/{total}',
      empty: '打开文件并定义门以运行批量分析。',
      colFile: '文件',
      footerMean: '均值',
      footerSd: 'SD',
      noParameter: '此文件没有 {param} 通道。'
    },
    exportFailed: { csv: 'CSV 导出' },
    graph: { errors: { gateNotFound: '未找到所选的门。' } }
  },
  toolbar: {
    undoTip: '撤销 (Ctrl+Z)',
    redoTip: '重做 (Ctrl+Y)',
    comp: '补偿',
    allEvents: '全部事件 (CSV)',
    batchExportAll: '批量导出所有文件',
    exporting: '正在导出…',
    exported: { one: '已导出 {n} 个事件', other: '已导出 {n} 个事件' },
    exportFailed: '导出失败：{error}',
    selectOutputFolder: '选择输出文件夹',
    batchExporting: '正在批量导出…',
    batchExported: { one: '已从 {count} 个文件导出 {n} 个事件', other: '已从 {count} 个文件导出 {n} 个事件' },
    batchExportFailed: '批量导出失败：{error}',
    stats: '统计',
    batch: '批量',
    correlation: '相关',
    graph: '图表',
    proliferation: '增殖',
    doseResponse: '剂量反应',
    ai: 'AI',
    batchAnalysis: '批量分析…',
    exportLabel: '事件导出'
  },
  appExport: {
    failed: '{what}失败。\n\n{detail}',
    unknownError: '未知错误。'
  }
};
