// Texts of the gate tree, gate list and gate files (Simplified Chinese).
export default {
  binding: {
    absent: '无',
    inferredMismatch:
      '未在此文件上计数：此门保存于记录通道名称之前，被视为位于 {channel} 上，但此文件的第 {n} 列是 {actual}。请在此文件上移动或重新绘制此门以确认其通道。',
    markerElsewhere:
      '未在此文件上计数：此门绘制于 {channel} 上。此处 {named} 带有不同的标志物，而 {marker} 位于 {elsewhere} 上，因此无法确定此门指的是哪个通道。',
    nameTwice: '未在此文件上计数：此门绘制于 {channel} 上，而此文件有多个名为 {name} 的通道。',
    markerAmbiguous:
      '未在此文件上计数：此门绘制于 {channel} 上。此文件没有 {name} 通道，而 {marker} 位于多个通道上 ({channels})，因此无法确定此门指的是哪一个。',
    noChannel: '未在此文件上计数：此门绘制于 {channel} 上，而此文件没有该名称或标志物的通道。'
  },
  check: {
    notObject: '门不是对象',
    unknownType: '未知的门类型 {type}',
    missingField: '缺少字段 {field}',
    badIndex: '{field} 不是范围内的整数',
    badNumber: '{field} 不是数字',
    badVertices: '其顶点不是数字对',
    badOperation: '未知运算 {operation}',
    badGateIds: '其 gate_ids 不是门 ID 列表',
    badBinding: '其 {field} 不是通道记录',
    item: '“{name}”({problem})',
    refused: '未导入任何内容：以下门的形状无效：{gates}。'
  },
  errors: {
    templateNotJson: '该文件不是门模板 (不是有效的 JSON)。',
    templateNotList: '该文件不是门模板 (应为门列表)。',
    templateGateMalformed: '模板中的第 {n} 个门不完整或格式错误。',
    booleanMissing:
      '布尔门引用了一个已不存在的门 ({id})，因此无法计算。请用现有的门重新构建布尔门。',
    booleanLoop: '布尔门建立在自身之上，因此无法计算。请用其他门重新构建布尔门。',
    ancestorNotCounted: '无法对“{parent}”计数，因此也无法对其中的群体计数。'
  },
  origin: {
    drawn: '手动绘制',
    drawnQuadrant: '手动绘制 (象限工具)',
    model: '由 PX-9 生成',
    copilotModel: '由 Copilot 生成 ({model})',
    copilot: '由 Copilot 生成',
    importedFormat: '导入 ({format})',
    imported: '导入',
    clusteringMethod: '由聚类生成 ({method})',
    clustering: '由聚类生成',
    copy: '{name} 的副本',
    unknown: '未记录来源 (由早期版本保存)'
  },
  list: {
    collapse: '折叠',
    expand: '展开',
    changeColor: '点击更改颜色',
    renameTitle: '{name} — 双击重命名',
    ofParent: '占父群 {percent}',
    notCounted: '未计数',
    fileShareParent: '{file}：{percent}p',
    fileShare: '{file}：{percent}',
    fileNotCounted: '{file}：未计数',
    booleanType: '布尔：{operation}',
    types: { rectangle: '矩形', polygon: '多边形', ellipse: '椭圆', range: '范围', quadrant: '象限', label: '标签' },
    showStats: '显示各文件统计',
    hideStats: '隐藏各文件统计',
    percentOfParent: '占父群体的百分比',
    percentOfAll: '占文件全部事件的百分比',
    noResult: '--',
    hide: '在图上隐藏门',
    show: '在图上显示门',
    rename: '重命名门',
    drillDown: '深入此门',
    duplicate: '复制门',
    remove: '删除门',
    dropRoot: '拖放到这里移到顶层',
    empty: '未定义门。请使用设门工具在图上绘制门。',
    emptyProposals: '尚无门——上面的步骤在您接受之前只是建议。',
    createBoolean: '创建布尔门',
    cancel: '取消',
    operation: '运算：',
    selectMany: '选择 2 个及以上要组合的门：',
    selectOne: '选择 1 个要取反的门：',
    createOperation: '创建 {operation} 门',
    exportGates: '导出门',
    importGates: '导入门',
    importGatesTitle: '读取 Quarivent 门模板 (.qvr)',
    exportGatingMl: '导出 Gating-ML',
    exportGatingMlTitle: '将门树写为 ISAC Gating-ML 2.0，可由 FlowKit、Cytobank 和 FCS Express 读取',
    importGatingMl: '导入 Gating-ML',
    importGatingMlTitle: '从 ISAC Gating-ML 2.0 文件读取门，按名称匹配通道',
    clearAll: '清除所有门',
    dismiss: '忽略',
    templateFilter: '门模板',
    templateExport: '门模板导出',
    templateImport: '门模板导入',
    badgeData: '数据驱动',
    badgeEdited: '已由您编辑',
    badgeModel: 'PX-9',
    wholeFile: '整个文件',
    tipData:
      '由 Quarivent 根据此文件的数据切分 ({method}，置信度 {confidence})，在 {parent} 中测得。为暂定结果 — 请在图上或对照中复核。',
    tipDataEdited:
      '已由您编辑。原为数据驱动：由 Quarivent 在 {parent} 中切分 ({method}，置信度 {confidence})；该切分已不再描述此门。',
    tipModel: '由 PX-9 针对 {population} 提出，此后未编辑。',
    tipModelEdited: '已由您编辑。原由 PX-9 针对 {population} 提出。',
    undo: '撤销门更改',
    redo: '重做门更改'
  },
  gml: {
    filter: 'Gating-ML 2.0',
    mismatch:
      '未导出：此文件的补偿矩阵包含文件没有的通道，因此其补偿值及其门所在的空间均未定义。请修正矩阵或关闭补偿，然后重新导出。',
    wrote: { one: '已写入 {count} 个门。', other: '已写入 {count} 个门。' },
    wroteOmitted: {
      one: '已写入 {count} 个门。无法用 Gating-ML 表示：{omitted}',
      other: '已写入 {count} 个门。无法用 Gating-ML 表示：{omitted}'
    },
    imported: { one: '已导入 {count} 个门。', other: '已导入 {count} 个门。' },
    importedSome: {
      one: '已导入 {imported}/{count} 个门。已跳过：\n{skipped}',
      other: '已导入 {imported}/{count} 个门。已跳过：\n{skipped}'
    },
    importTitle: 'Gating-ML 导入',
    switched: '此文件现在按 {space} 计数，即绘制这些门时所用的补偿。',
    markerBindings: '因没有通道名称 ($PnN) 匹配，已按标志物 ($PnS) 匹配：{bindings}',
    binding: '{marker} → {channel} ({gate})',
    skippedItem: '{name}：{reason}',
    switchTitle: 'Gating-ML 补偿',
    switchQuestion:
      '这些门是在 {target} 中绘制的。此文件当前按 {current} 计数。用与绘制时不同的补偿计数的门，计数的是不同的群体。是否将此文件切换到 {target} 并导入这些门？',
    switchAndImport: '切换并导入',
    cancelled: '未导入任何内容。这些门是在 {space} 中绘制的，此文件保持其当前补偿。',
    switchFailed: '未导入任何内容：无法将 {space} 应用到此文件。',
    space: {
      uncompensated: '未补偿的值',
      acquisition: '文件自身的采集补偿',
      matrix: 'Gating-ML 文件中的溢漏矩阵 {id}',
      other: '非其自身的补偿矩阵'
    },
    reason: {
      unknownChannel: '此文件没有名为 {channel} 的通道',
      ambiguousMarker: '没有名为 {channel} 的通道，且有多个通道以其为标志物 ($PnS)：{channels}',
      ambiguousChannel: '此文件有多个名为 {channel} 的通道，无法判断门是在哪一个上绘制的',
      transformed:
        '其坐标位于变换后的标尺上，目前无法转换为通道值；若按原样导入，门会位于错误的位置',
      notAChannel: '某个维度未指向 FCS 通道 (不支持比值等派生维度)',
      dimensionCount: '其维度数是此处该门类型不支持的 ({dimensions})',
      malformedGeometry: '其形状不完整或无效',
      boolean: '布尔门通过 ID 引用其他门，此导入目前尚不解析',
      quadrant: 'Gating-ML 象限门 (围绕一个分隔点的四个象限) 在此无法对应为单个门',
      unknownMatrix: '其补偿引用了 Gating-ML 文件中未定义的溢漏矩阵 {matrix}',
      matrixNotApplicable:
        '它是用溢漏矩阵 {matrix} 绘制的，此处无法应用：该矩阵不是方阵 (如光谱解混)，或不完整，或不可逆',
      matrixChannelMissing: '它是用溢漏矩阵 {matrix} 绘制的，该矩阵使用通道 {channel}，而此文件没有该通道',
      acquisitionUnusable: '它绘制在用此文件自身采集矩阵补偿的值上，而该矩阵不可逆',
      mixedCompensation: '其各维度声明了不同的补偿，因此没有单一补偿能按绘制时的方式计数',
      otherSpace: '它是在 {declared} 中绘制的，但这些门按 {chosen} 计数；一个文件一次只按一种补偿计数',
      parentSkipped: '其父门 {parent} 未导入',
      parentSkippedBecause: '其父门 {parent} 未导入：{because}',
      nested: '它位于 <{within}> 内，而不在读取 Gating-ML 门的文档顶层',
      parentMissing: '其父门 {parent} 不在 Gating-ML 文件中',
      parentCycle: '其父门构成了循环'
    }
  },
  labels: {
    button: '导入标签',
    buttonTitle: '将 FlowSOM、Phenograph 或您自己脚本的逐细胞标签转为群体',
    title: '从标签导入群体',
    intro:
      '每个细胞一个标签的文件，顺序与此 FCS 文件中的事件相同 — 来自 FlowSOM、Phenograph 或您自己的脚本。每个不同的标签成为一个群体。',
    choose: '选择文件…',
    filter: '标签',
    header: '第一行为列名',
    rowsOne: '{rows} 行 · {delimiter} 分隔',
    rows: '{rows} 行 · {delimiter} 分隔',
    mismatch:
      '此文件有 {rows} 行，但 FCS 文件有 {events} 个事件。标签按位置与事件对应，因此这些不是此文件的标签。',
    oneOff: '恰好相差一行 — 请尝试上面的表头设置。',
    which: '哪一列是标签？',
    distinct: '· 前 {n} 行中有 {distinct} 个不同值',
    repeatHint: '标签列的值会重复 — 多行中只有少数几个不同值。每行都不同的值是事件 ID。',
    create: '创建群体',
    working: '正在处理…'
  },
  toolbar: {
    autoTitle: '使用聚类自动设门',
    autoButton: '自动',
    autoHeading: '自动设门',
    algorithms: {
      label: '聚类算法',
      kmeans: 'k-means',
      kmeansTitle: 'k-means 聚类',
      dbscan: 'DBSCAN',
      dbscanTitle: '基于密度的聚类 (DBSCAN)',
      gmm: 'GMM',
      gmmTitle: '高斯混合模型 (GMM)'
    },
    clustersK: '簇数 (k)',
    epsilon: 'Epsilon (邻域半径)',
    minSamples: '每簇最少样本数',
    noiseHint: '噪声点 (不属于任何簇) 将从门中排除',
    warningLabel: '警告：',
    noiseWarning: '{count} 个事件 ({percent}%) 被归为噪声并从门中排除。',
    components: '成分数',
    gmmHint: '用 EM 算法拟合高斯分布。最适合正态分布的群体。',
    run: '运行自动设门',
    computing: '正在计算...',
    autoGateFailed: '自动设门失败：{error}',
    elbow: '寻找最佳 k (肘部法)',
    bic: '寻找最佳 k (BIC)',
    analyzing: '正在分析...',
    suggested: '建议：{k}',
    elbowFailed: '无法建议簇数：{error}',
    bicFailed: '无法建议成分数：{error}'
  },
  cluster: {
    button: '聚类…',
    buttonTitle: '按完整的标志物谱对细胞分组，并将每组设为一个群体',
    title: '聚类为群体',
    intro:
      '一次性按完整的标志物谱对细胞分组，而不是按两个通道上的区域。每组成为一个群体，可以像其他群体一样计数、嵌套和组合。',
    parameters: '参数 ({selected}/{total})',
    markersOnly: '仅标志物',
    all: '全部',
    standardised: '聚类前会对参数进行标准化，因此明亮的通道不会仅凭量级占据主导。',
    method: '方法',
    kmeans: 'k-means',
    gmm: '高斯混合',
    gmmNote:
      '高斯混合可容纳细长的簇，但慢得多 — 在 100,000 个事件上约需 20 秒，而 k-means 不到 1 秒。',
    clusters: '簇数',
    seed: '种子',
    sameSeed: '相同的种子和设置总是得到相同的群体。',
    everyEvent:
      '全部 {total} 个事件都会被分配，因此百分比是针对整个文件的。为了速度，方法在其中的一个样本上拟合。',
    create: '创建群体',
    running: '正在聚类…'
  },
  exportFailed: '{what}失败。\n\n{detail}',
  unknownError: '未知错误。'
};
