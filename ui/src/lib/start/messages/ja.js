// Texts of the start page and the About dialog (Japanese).
export default {
  start: {
    title: 'Quarivent FCS へようこそ',
    subtitle: 'FCS ファイルまたは保存したワークスペースを開いて始めましょう。',
    openFiles: 'FCS ファイルを開く…',
    loadWorkspace: 'ワークスペースを開く…',
    drop: 'または、このウィンドウのどこにでも FCS ファイルをドロップしてください。',
    recentWorkspaces: '最近のワークスペース',
    recentFiles: '最近のファイル',
    noRecentWorkspaces: 'まだワークスペースを開いていません。',
    noRecentFiles: 'まだファイルを開いていません。',
    missing: '見つかりません',
    missingHint: '{name} はもう {folder} にありません。',
    remove: '削除',
    removeNamed: '{name} をリストから削除',
    openNamed: '{name} を開く',
    when: '{when} に開きました'
  },
  about: {
    menu: 'Quarivent FCS について',
    title: 'Quarivent FCS について',
    version: 'バージョン',
    unknownVersion: '不明',
    built: 'ビルド日',
    commit: 'コミット',
    dataFolder: 'データフォルダー',
    dataFolderUnknown: '利用できません',
    notices: 'サードパーティーの告知',
    noticesLoading: '告知を読み込み中…',
    noticesFailed: 'サードパーティーの告知を読み取れませんでした: {detail}'
  }
};
