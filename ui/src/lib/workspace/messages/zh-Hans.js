// Texts of workspace files: saving, opening, recovery, newer versions and
// missing files (Simplified Chinese).
export default {
  shape: {
    notObject: '它不是 JSON 对象',
    noVersion: '它没有有效的版本号',
    noFileList: '它没有文件列表',
    fileListMalformed: '其文件列表格式错误',
    activeFileMalformed: '其当前文件格式错误',
    noGateList: '它没有门列表',
    groupsMalformed: '其组格式错误',
    labelSetsMalformed: '其标签群体格式错误'
  },
  newerVersion: {
    titleNamed: '此工作区由更新版本的 Quarivent FCS ({version}) 保存。',
    title: '此工作区由更新版本的 Quarivent FCS 保存。',
    body: '文件、门和统计可正常打开。此版本不认识的新版本设置不会在此显示，但会保留在文件中，在新版本中会再次出现。',
    notShown: '此版本中不显示：{fields}。',
    nothingUnknown: '此版本认识其中的所有设置。',
    unknownGates: {
      one: '{count} 个门属于此版本没有的类型，因此无法在此计数：{names}。它们保留在文件中。',
      other: '{count} 个门属于此版本没有的类型，因此无法在此计数：{names}。它们保留在文件中。'
    },
    updateNow: '立即更新',
    openAnyway: '仍然打开',
    hint: '从更新版本打开',
    hintTip:
      '此工作区由更新版本的 Quarivent FCS 保存。此版本不认识的设置会被保留，保存时原样写回。'
  },
  persistence: {
    fileFilter: 'Quarivent 工作区',
    saveMenu: '保存工作区',
    loadMenu: '加载工作区…',
    recentMenu: '最近的工作区',
    clearRecent: '清除',
    saveTip: '保存工作区 (Ctrl+S)',
    loadTip: '打开工作区 (Ctrl+Shift+O)',
    missingOnSaveTitle: '缺失的文件',
    missingOnSaveBody: {
      one: '找不到此工作区中的 {count} 个文件：{names}。\n\n现在保存会将其连同组、名称和补偿一起从工作区文件中删除。请先使用“定位”找到它，或仍然保存。',
      other:
        '找不到此工作区中的 {count} 个文件：{names}。\n\n现在保存会将它们连同组、名称和补偿一起从工作区文件中删除。请先使用“定位”找到它们，或仍然保存。'
    },
    saveAnyway: '仍然保存',
    saveBeforeOpening: '打开另一个工作区前是否保存当前工作区？',
    couldNotOpen: '无法打开 {name}：{error}',
    notUsable: '这不是可用的工作区文件：{problem}。',
    recoverTitle: '恢复未保存的更改？',
    recoverBody:
      '此工作区有 {when} 的未保存更改，已从自动保存中恢复。\n\n是否打开恢复的版本而不是上次保存的版本？',
    restoreTitle: '恢复未保存的分析？',
    restoreBody: 'Quarivent FCS 关闭时有 {when} 的未保存工作 ({files}，{gates})。\n\n是否恢复？选择“否”将丢弃它。',
    earlierSession: '之前的会话',
    files: { one: '{count} 个文件', other: '{count} 个文件' },
    gates: { one: '{count} 个门', other: '{count} 个门' },
    unsavedTitle: '未保存的更改',
    save: '保存',
    dontSave: '不保存',
    labelsNotSaved: '工作区已保存，但导入的标签群体无法一并保存。',
    labelFileNotOpen: '{source}：其文件 ({path}) 未打开',
    unknownPath: '未知',
    labelsNotRestored: '部分导入的标签群体无法恢复：{problems}',
    gatesKept: '以下门无法读取，因此不显示；它们原样保留在文件中：{names}',
    axesNotKept: '图中显示的是 {channels}，这些是工作区不会保存的计算列；现在改为显示文件的前两个参数。请重新运行 UMAP 以查看嵌入。',
    filesNotOpened: { one: '无法打开 {count} 个文件：{names}', other: '无法打开 {count} 个文件：{names}' },
    autoSaveFailed:
      '未保存工作的自动保存失败 ({error})。恢复副本现在保存到应用程序数据文件夹。',
    autoSaveFallbackFailed: '未保存工作的自动保存失败 ({error})。请保存工作区以保留您的更改。',
    snapshotUnreadable: '无法读取自动恢复副本 ({error})。它会被保留，并在下次启动时再次提供。',
    snapshotSetAside: '无法使用自动恢复副本 ({error})。已将其保留为 {path}。',
    dismiss: '忽略'
  },
  missingFiles: {
    title: '缺失的文件 ({count})',
    dismiss: '忽略',
    locate: '定位',
    locating: '正在定位…',
    dialogTitle: '定位缺失的文件',
    fcsFilter: 'FCS 文件'
  }
};
