import conversationExportTexts from '$lib/copilot/messages/export.zh-Hans.js';
import gating from '$lib/gates/messages/zh-Hans.js';
import embedding from '$lib/embedding/messages/zh-Hans.js';
import plotTexts from '$lib/figures/messages/zh-Hans.js';
import plotDrawingTexts from '$lib/plots/messages/zh-Hans.js';
import proliferationTexts from '$lib/proliferation/messages/zh-Hans.js';
import graphTexts from '$lib/graph/messages/zh-Hans.js';
import statsTexts from '$lib/stats/messages/zh-Hans.js';
import workspaceFiles from '$lib/workspace/messages/zh-Hans.js';
import startTexts from '$lib/start/messages/zh-Hans.js';
import correlationTexts from '$lib/correlation/messages/zh-Hans.js';
import doseResponseTexts from '$lib/doseResponse/messages/zh-Hans.js';
import aiTexts from '$lib/ai/messages/zh-Hans.js';
import px9Texts from '$lib/px9/messages/zh-Hans.js';
import copilotTexts from '$lib/copilot/messages/zh-Hans.js';
import tutorTexts from '$lib/tutor/messages/zh-Hans.js';
import aiPanelsTexts from '$lib/aiPanels/messages/zh-Hans.js';
import paletteTexts from '$lib/palette/messages/zh-Hans.js';

export default {
  ...conversationExportTexts,
  app: {
    export: statsTexts.appExport,
    name: 'Quarivent FCS',
    description: 'Quarivent FCS - 专业流式细胞术分析',
    unsaved: {
      title: '未保存的更改',
      message: '您有未保存的更改。要怎么做？',
      save: '保存',
      dontSave: '不保存',
      cancel: '取消',
      beforeUpdate: '安装更新会关闭 Quarivent FCS。是否先保存您的工作？'
    }
  },
  common: {
    ok: '确定',
    cancel: '取消',
    close: '关闭',
    save: '保存',
    dontSave: '不保存',
    yes: '是',
    no: '否',
    copy: '复制',
    copied: '已复制',
    clear: '清除',
    dismiss: '忽略',
    export: '导出'
  },
  menu: {
    file: '文件',
    view: '视图',
    help: '帮助',
    preferences: '偏好设置…',
    quit: '退出',
    darkTheme: '深色主题',
    lightTheme: '浅色主题',
    showStatistics: '显示统计面板',
    hideStatistics: '隐藏统计面板',
    checkForUpdates: '检查更新',
    version: '版本 {version}'
  },
  sidebar: {
    label: '文件和门',
    files: '文件',
    gates: '门',
    noFiles: '未打开文件',
    noGates: '未定义门',
    fileCount: { zero: '无文件', one: '{count} 个文件', other: '{count} 个文件' },
    gateCount: { zero: '无门', one: '{count} 个门', other: '{count} 个门' }
  },
  plots: {
    area: '图',
    empty: '打开 FCS 文件以绘制其事件。',
    ...plotTexts,
    ...plotDrawingTexts
  },
  stats: {
    ...statsTexts.stats,
    title: '统计',
    collapse: '折叠统计面板',
    expand: '展开统计面板',
    resetHeight: '重置高度',
    resetHeightTip: '重置面板高度',
    resize: '调整统计面板大小',
    empty: '打开文件并绘制门后，统计将显示在这里。'
  },
  preferences: {
    title: '偏好设置',
    language: '语言',
    systemLanguage: '系统语言 ({language})',
    useSystemLanguage: '使用系统语言',
    theme: '主题',
    themeDark: '深色',
    themeLight: '浅色',
    themeSystem: '跟随系统',
    plots: '图',
    maxEvents: '每个点图的事件数',
    histogramBins: '直方图分箱数',
    workspace: '工作区',
    autoSave: '自动保存',
    autoSaveOff: '关闭',
    autoSaveSeconds: { one: '每 {count} 秒', other: '每 {count} 秒' },
    export: '图片导出',
    dpi: '分辨率',
    dpi72: '72 DPI (屏幕)',
    dpi150: '150 DPI (草稿)',
    dpi300: '300 DPI (打印)',
    background: '背景',
    backgroundTransparent: '透明',
    backgroundWhite: '白色',
    backgroundBlack: '黑色',
    updates: '更新',
    autoCheckUpdates: '自动检查更新',
    resetDefaults: '恢复默认设置'
  },
  language: {
    availableIn: 'Quarivent FCS 现已提供{language}版本。',
    changeAnyTime: '您可以随时在偏好设置中更改语言。',
    keepEnglish: '保留英语',
    switchTo: '切换到{language}'
  },
  update: {
    downloading: '正在下载 {version}',
    downloadingKeepWorking: '正在下载… — 您可以继续工作。',
    percentKeepWorking: '{percent}% — 您可以继续工作。',
    upToDateTitle: '已是最新版本',
    upToDateBody: '没有更新的版本。',
    checkFailedTitle: '无法检查更新',
    downloadFailedTitle: '无法下载更新',
    installFailedTitle: '无法安装更新',
    offlineHint: '在无法访问互联网的计算机上，这是正常现象。',
    installFailedHint: '未做任何更改。您可以通过“检查更新”重试。',
    installingTitle: '正在安装 {version}',
    installingBody: '安装程序完成后，Quarivent FCS 将关闭并重新启动。',
    readyTitle: '版本 {version} 可以安装了',
    readyBody:
      '已下载并验证，但尚未安装任何内容。安装会关闭并重新启动 Quarivent FCS — 系统会先提示您保存未保存的工作。',
    availableTitle: '版本 {version} 现已推出',
    availableBody:
      '更新由 Quarivent 签名，并在安装前经过验证。它会在后台下载；何时安装由您决定。',
    later: '稍后',
    installAndRestart: '安装并重启',
    notNow: '暂不',
    download: '下载'
  },
  dialog: {
    prompt: '请输入一个值'
  },
  workspace: {
    toolbar: statsTexts.toolbar,
    ...workspaceFiles,
    open: {
      menu: '打开 FCS 文件…',
      title: '打开 FCS 文件',
      progress: '正在打开 {name} ({current}/{total})'
    },
    fileList: {
      empty: '未打开文件',
      deleteGroupTip: '删除组',
      dragHere: '将样本拖到这里',
      newGroupButton: '+ 新建组',
      newGroup: { title: '新建组', label: '组名', placeholder: '例如 第 0 天对照', create: '创建' },
      selected: '已选 {count} 个',
      selectAll: '全部',
      selectAllTip: '全选',
      selectNone: '无',
      selectNoneTip: '清除选择',
      applyGates: '应用门',
      applyGatesTip: '在所选文件上计算所有门',
      applyingGates: '正在应用…',
      applyComp: '应用补偿',
      applyCompTip: '将当前文件的补偿矩阵应用到所选文件，并为它们开启补偿',
      applyCompSkipped: '未应用到 {files}：矩阵中包含这些文件没有的通道。',
      close: '关闭',
      closeTip: '关闭所选文件',
      cancelBatchTip: '取消批量操作',
      cancelling: '正在取消…',
      confirmCloseTitle: '关闭文件',
      confirmClose: { one: '关闭所选的 {count} 个文件？', other: '关闭所选的 {count} 个文件？' },
      dropToUngroup: '拖放到这里以取消分组',
      menu: {
        moveToGroup: '移到组',
        noGroups: '尚无组',
        newGroup: '+ 新建组…',
        removeFromGroup: '从组中移除'
      }
    },
    fileItem: {
      renameTip: '双击重命名',
      events: { one: '{n} 个事件', other: '{n} 个事件' },
      closeTip: '关闭文件',
      compOn: '补偿',
      compOnTip: '此文件已开启补偿：其图、计数、统计和导出均使用其矩阵。',
      compEdited: '补偿*',
      compEditedTip:
        '此文件已开启补偿，但使用的不是其自身的采集矩阵：而是经过编辑、导入、计算或从其他文件应用的矩阵。',
      compMismatch: '补偿 ⚠',
      compMismatchTip:
        '此文件已开启补偿，但其矩阵中包含文件没有的通道，因此无法计算其计数和统计。请关闭此文件的补偿，或应用与之匹配的矩阵。',
      compUnreadable: '无补偿',
      compUnreadableTip: '无法读取文件的溢漏矩阵：{reason}。未应用补偿。'
    },
    fileWarnings: {
      reason: {
        badChannelCount: '通道数“{value}”不是整数',
        wrongEntryCount: '声明了 {n} 个通道，需要 {expected} 个元素，但只有 {actual} 个',
        nonNumeric: '系数“{value}”不是数字',
        unknownChannel: '通道“{channel}”不是此文件的参数',
        duplicateChannel: '通道“{channel}”列出了两次',
        legacyComp: '仅存储在旧式 $COMP 关键字中，不受支持'
      },
      spilloverUnreadableFallback: '无法读取此文件中的溢漏矩阵 ({keyword})：{reason}。改用 {other}。',
      spilloverUnreadable: '无法读取此文件中的溢漏矩阵 ({keyword})：{reason}。未应用补偿。',
      legacyComp:
        '此文件仅在旧式 $COMP 关键字中存储其补偿，不受支持。未应用补偿。',
      keywordsDefaulted: '此文件的部分参数关键字缺失或无法读取，已使用默认值：{entries}。',
      keywordMissing: '参数 {parameter} ({name})：缺少 {keyword}，使用 {used}',
      keywordUnreadable: '参数 {parameter} ({name})：无法读取 {keyword}“{value}”，使用 {used}',
      multipleDataSets: '此文件中的数据集数：{count}。只读取第一个，其余的未读取。',
      nextDataUnreadable: '数据集 {dataSet} 的 $NEXTDATA 关键字（“{value}”）不是整数，因此无法找到后续数据集。只读取第一个数据集。',
      nextDataPastEnd: '数据集 {dataSet} 的 $NEXTDATA 关键字（“{value}”）指向文件末尾（{size} 字节）之后，因此无法找到后续数据集。只读取第一个数据集。',
      nextDataInside: '数据集 {dataSet} 的 $NEXTDATA 关键字（“{value}”）指回该数据集内部，因此无法找到后续数据集。只读取第一个数据集。',
      nextDataNoDataSet: '数据集 {dataSet} 的 $NEXTDATA 关键字（“{value}”）指向字节 {offset}，但该处无法读取任何数据集，因此无法找到后续数据集。只读取第一个数据集。'
    },
    fileInfo: {
      file: '文件：',
      events: '事件：',
      parameters: '参数：',
      edit: '编辑',
      editTip: '编辑参数名称',
      keywords: '关键字',
      keywordsTip: '查看 FCS 关键字/元数据',
      compensation: '补偿：',
      compOn: '开',
      compOff: '关',
      sample: '样本：'
    },
    parameterEditor: {
      title: '编辑参数名称',
      template: '模板：{name}',
      applyTemplate: '应用模板…',
      saveAsTemplate: '另存为模板',
      templateName: '模板名称',
      clearAll: '全部清除',
      index: '#',
      detector: '检测器 ($PnN)',
      marker: '标志物 ($PnS)',
      displayName: '显示名称',
      applyChanges: '应用更改'
    },
    metadata: {
      title: 'FCS 关键字',
      loading: '正在加载关键字…',
      count: { one: '{count} 个关键字', other: '{count} 个关键字' },
      filterPlaceholder: '筛选关键字…',
      keyword: '关键字',
      value: '值',
      showing: '显示 {shown} / {total}',
      noMatch: '没有与 "{filter}" 匹配的关键字'
    }
  },
  compensation: {
    panel: { title: '补偿', show: '补偿', showTip: '显示或隐藏补偿面板' },
    fileFilters: { fcs: 'FCS 文件', matrix: '补偿矩阵', all: '所有文件' },
    matrix: {
      on: '补偿 开',
      off: '补偿 关',
      toggleTitle: '切换补偿',
      singularTitle: '矩阵奇异 (不可逆)',
      singular: '奇异矩阵',
      sliders: '滑块',
      slidersTitle: '切换滑块视图以便微调',
      auto: '自动',
      autoTitle: '根据单染对照计算',
      export: '导出',
      exportTitle: '将补偿矩阵导出为 CSV',
      import: '导入',
      importTitle: '从 CSV 导入补偿矩阵',
      reset: '重置',
      resetTitle: '重置为单位矩阵 (不补偿)',
      diagonalTitle: '对角线 (始终为 1.0)',
      cellTitle: '溢漏 {from} → {to}：点击编辑',
      loading: '正在加载补偿矩阵...',
      noMatrix: '此文件中没有补偿矩阵。',
      calculateFromControls: '根据对照计算',
      importFromFile: '从文件导入',
      size: '{n}×{n}'
    },
    applyAll: {
      button: '应用到所有打开的文件',
      title: '将此文件的当前矩阵 (补偿开启) 复制到所有通道匹配的已打开文件',
      changed: '已应用到：{files}。',
      skipped: '已跳过，矩阵中包含这些文件没有的通道：{files}。'
    },
    auto: {
      title: '自动补偿',
      modeSingleStain: '单染',
      modeFmo: 'FMO 对照',
      singleStainControls: '单染对照',
      addControls: '+ 添加对照',
      singleStainEmpty: '添加单染对照 FCS 文件，每种荧光染料一个',
      unstained: '未染色对照 (可选)',
      addUnstained: '+ 添加未染色对照',
      positivePercent: '阳性 % (顶部)',
      negativePercent: '阴性 % (底部)',
      calculating: '正在计算...',
      calculateSpillover: '计算溢漏矩阵',
      computedMatrix: '计算得到的溢漏矩阵',
      diagnostics: '诊断',
      columns: {
        channel: '通道',
        pos: '阳性',
        neg: '阴性',
        posMfi: '阳性 MFI',
        negMfi: '阴性 MFI',
        stainIndex: '染色指数',
        median: '中位数',
        spread: '离散 (rSD)',
        gateBoundary: '门边界',
        quality: '质量'
      },
      applyToWorkspace: '应用到工作区',
      discard: '放弃',
      fmoFiles: 'FMO 对照文件',
      addFmo: '+ 添加 FMO 对照',
      fmoHint: '每个 FMO 管含有除一种以外的所有荧光染料。请为每个文件选择缺少的通道。',
      fmoEmpty: '添加 FMO 对照 FCS 文件，每种缺少的荧光染料一个',
      missing: '缺少：',
      calculateFmo: '计算 FMO 阈值',
      fmoResults: 'FMO 阈值结果',
      quality: { tight: '紧密', moderate: '中等', wide: '宽' },
      clearResults: '清除结果',
      remove: '移除'
    }
  },
  analysis: { ...statsTexts.analysis, graph: graphTexts.graph },
  errors: {
    unknown: '未知错误。',
    command: {
      invalidArgs: '命令 `{command}` 的参数 `{key}` 无效：{reason}',
      notFound: '未找到命令 {command}'
    },
    workspace: {
      loadFailed: '无法加载工作区：{detail}',
      writeTempFailed: '无法写入临时工作区文件：{detail}',
      finalizeFailed: '无法完成工作区保存：{detail}'
    },
    file: {
      outputNotAbsolute: '输出路径必须是绝对路径：{path}',
      parentMissing: '父目录不存在：{path}',
      outputIsSource: '输出路径就是正在导出的 FCS 文件：{path}；请选择其他文件名',
      createFailed: '无法创建文件：{detail}',
      writeFailed: '写入失败：{detail}',
      writeCsvFailed: '无法写入 CSV：{detail}',
      templateExtension: '门模板使用 .{ext} 扩展名：{path}',
      templateTooLarge: '{path} 太大，不可能是门模板。',
      couldNotRead: '无法读取 {path}：{detail}',
      couldNotWrite: '无法写入 {path}：{detail}'
    },
    compensation: {
      autoFailed: '自动补偿失败：{reason}',
      noSingleStain: '未提供单染对照',
      noDetectors: '未指定检测器通道',
      noFmo: '未提供 FMO 对照',
      fmoFailed: 'FMO 阈值计算失败：{reason}'
    },
    gatingml: {
      version15: '这是 Gating-ML 1.5 文档，无法读取；仅支持 Gating-ML 2.0 文档。'
    }
  },
  proliferation: proliferationTexts,
  embedding,
  gating,
  ...startTexts,
  ...correlationTexts,
  ...doseResponseTexts,
  ...aiTexts,
  ...px9Texts,
  copilot: { ...aiTexts.copilot, ...copilotTexts },
  tutor: tutorTexts,
  aiPanels: aiPanelsTexts,
  palette: paletteTexts
};
