// Texts of workspace files: saving, opening, recovery, newer versions and
// missing files (Japanese).
export default {
  shape: {
    notObject: 'JSON オブジェクトではありません',
    noVersion: '有効なバージョン番号がありません',
    noFileList: 'ファイルリストがありません',
    fileListMalformed: 'ファイルリストが不正です',
    activeFileMalformed: 'アクティブなファイルが不正です',
    noGateList: 'ゲートリストがありません',
    groupsMalformed: 'グループが不正です',
    labelSetsMalformed: 'ラベル集団が不正です'
  },
  newerVersion: {
    titleNamed: 'このワークスペースは Quarivent FCS の新しいバージョン ({version}) で保存されました。',
    title: 'このワークスペースは Quarivent FCS の新しいバージョンで保存されました。',
    body: 'ファイル、ゲート、統計は通常どおり開きます。このバージョンが知らない新しいバージョンの設定はここには表示されませんが、ファイルには保持され、新しいバージョンで再び表示されます。',
    notShown: 'このバージョンでは表示されないもの: {fields}。',
    nothingUnknown: 'このバージョンは含まれるすべての設定を扱えます。',
    unknownGates: {
      one: '{count} 個のゲートはこのバージョンにない種類のため、ここではカウントできません: {names}。ファイルには保持されます。',
      other: '{count} 個のゲートはこのバージョンにない種類のため、ここではカウントできません: {names}。ファイルには保持されます。'
    },
    updateNow: '今すぐアップデート',
    openAnyway: 'このまま開く',
    hint: '新しいバージョンから開きました',
    hintTip:
      'このワークスペースは Quarivent FCS の新しいバージョンで保存されました。このバージョンが知らない設定は保持され、保存するとそのまま書き戻されます。'
  },
  persistence: {
    fileFilter: 'Quarivent ワークスペース',
    saveMenu: 'ワークスペースを保存',
    loadMenu: 'ワークスペースを開く…',
    recentMenu: '最近のワークスペース',
    clearRecent: 'クリア',
    saveTip: 'ワークスペースを保存 (Ctrl+S)',
    loadTip: 'ワークスペースを開く (Ctrl+Shift+O)',
    missingOnSaveTitle: '見つからないファイル',
    missingOnSaveBody: {
      one: 'このワークスペースの {count} 個のファイルが見つかりませんでした: {names}。\n\n今保存すると、そのファイルはグループ、名前、補正とともにワークスペースファイルから削除されます。先に「場所を指定」で探すか、このまま保存してください。',
      other:
        'このワークスペースの {count} 個のファイルが見つかりませんでした: {names}。\n\n今保存すると、それらのファイルはグループ、名前、補正とともにワークスペースファイルから削除されます。先に「場所を指定」で探すか、このまま保存してください。'
    },
    saveAnyway: 'このまま保存',
    saveBeforeOpening: '別のワークスペースを開く前に現在のワークスペースを保存しますか?',
    couldNotOpen: '{name} を開けませんでした: {error}',
    notUsable: '使用できるワークスペースファイルではありません: {problem}。',
    recoverTitle: '未保存の変更を復元しますか?',
    recoverBody:
      'このワークスペースには、自動保存から復元された {when} の未保存の変更があります。\n\n最後に保存したものの代わりに、復元したバージョンを開きますか?',
    restoreTitle: '未保存の解析を復元しますか?',
    restoreBody: 'Quarivent FCS は {when} の未保存の作業 ({files}、{gates}) を残して終了しました。\n\n復元しますか? 「いいえ」を選ぶと破棄されます。',
    earlierSession: '以前のセッション',
    files: { one: '{count} ファイル', other: '{count} ファイル' },
    gates: { one: '{count} ゲート', other: '{count} ゲート' },
    unsavedTitle: '未保存の変更',
    save: '保存',
    dontSave: '保存しない',
    labelsNotSaved: 'ワークスペースは保存されましたが、インポートしたラベル集団を一緒に保存できませんでした。',
    labelFileNotOpen: '{source}: そのファイル ({path}) が開いていません',
    unknownPath: '不明',
    labelsNotRestored: 'インポートしたラベル集団の一部を復元できませんでした: {problems}',
    gatesKept: '次のゲートは読み取れなかったため表示されません。ファイルにはそのまま保持されます: {names}',
    axesNotKept: 'プロットは {channels} を表示していましたが、これはワークスペースに保存されない計算列です。代わりにファイルの最初の 2 つのパラメーターを表示します。埋め込みを見るには UMAP を再実行してください。',
    filesNotOpened: { one: '{count} 個のファイルを開けませんでした: {names}', other: '{count} 個のファイルを開けませんでした: {names}' },
    autoSaveFailed:
      '未保存の作業の自動保存に失敗しました ({error})。復元用のコピーは今後アプリケーションのデータフォルダーに保存されます。',
    autoSaveFallbackFailed: '未保存の作業の自動保存に失敗しました ({error})。変更を残すにはワークスペースを保存してください。',
    snapshotUnreadable: '自動復元用のコピーを読み取れませんでした ({error})。コピーは保持され、次回の起動時に再度提示されます。',
    snapshotSetAside: '自動復元用のコピーを使用できませんでした ({error})。{path} として保持しました。',
    dismiss: '閉じる'
  },
  missingFiles: {
    title: '見つからないファイル ({count})',
    dismiss: '閉じる',
    locate: '場所を指定',
    locating: '検索中…',
    dialogTitle: '見つからないファイルの場所を指定',
    fcsFilter: 'FCS ファイル'
  }
};
