// Texts of the start page and the About dialog (Simplified Chinese).
export default {
  start: {
    title: '欢迎使用 Quarivent FCS',
    subtitle: '打开 FCS 文件或已保存的工作区以开始。',
    openFiles: '打开 FCS 文件…',
    loadWorkspace: '加载工作区…',
    drop: '或将 FCS 文件拖放到此窗口的任意位置。',
    recentWorkspaces: '最近的工作区',
    recentFiles: '最近的文件',
    noRecentWorkspaces: '尚未打开过工作区。',
    noRecentFiles: '尚未打开过文件。',
    missing: '未找到',
    missingHint: '{name} 已不在 {folder}。',
    remove: '移除',
    removeNamed: '从列表中移除 {name}',
    openNamed: '打开 {name}',
    when: '打开于 {when}'
  },
  about: {
    menu: '关于 Quarivent FCS',
    title: '关于 Quarivent FCS',
    version: '版本',
    unknownVersion: '未知',
    built: '构建时间',
    commit: '提交',
    dataFolder: '数据文件夹',
    dataFolderUnknown: '不可用',
    notices: '第三方声明',
    noticesLoading: '正在加载声明…',
    noticesFailed: '无法读取第三方声明：{detail}'
  }
};
