import conversationExportTexts from '$lib/copilot/messages/export.ja.js';
import gating from '$lib/gates/messages/ja.js';
import embedding from '$lib/embedding/messages/ja.js';
import plotTexts from '$lib/figures/messages/ja.js';
import plotDrawingTexts from '$lib/plots/messages/ja.js';
import proliferationTexts from '$lib/proliferation/messages/ja.js';
import graphTexts from '$lib/graph/messages/ja.js';
import statsTexts from '$lib/stats/messages/ja.js';
import workspaceFiles from '$lib/workspace/messages/ja.js';
import startTexts from '$lib/start/messages/ja.js';
import correlationTexts from '$lib/correlation/messages/ja.js';
import doseResponseTexts from '$lib/doseResponse/messages/ja.js';
import aiTexts from '$lib/ai/messages/ja.js';
import px9Texts from '$lib/px9/messages/ja.js';
import copilotTexts from '$lib/copilot/messages/ja.js';
import tutorTexts from '$lib/tutor/messages/ja.js';
import aiPanelsTexts from '$lib/aiPanels/messages/ja.js';
import paletteTexts from '$lib/palette/messages/ja.js';

export default {
  ...conversationExportTexts,
  app: {
    export: statsTexts.appExport,
    name: 'Quarivent FCS',
    description: 'Quarivent FCS - プロフェッショナル フローサイトメトリー解析',
    unsaved: {
      title: '未保存の変更',
      message: '未保存の変更があります。どうしますか?',
      save: '保存',
      dontSave: '保存しない',
      cancel: 'キャンセル',
      beforeUpdate: 'アップデートをインストールすると Quarivent FCS が終了します。先に作業を保存しますか?'
    }
  },
  common: {
    ok: 'OK',
    cancel: 'キャンセル',
    close: '閉じる',
    save: '保存',
    dontSave: '保存しない',
    yes: 'はい',
    no: 'いいえ',
    copy: 'コピー',
    copied: 'コピーしました',
    clear: 'クリア',
    dismiss: '閉じる',
    export: 'エクスポート'
  },
  menu: {
    file: 'ファイル',
    view: '表示',
    help: 'ヘルプ',
    preferences: '環境設定…',
    quit: '終了',
    darkTheme: 'ダークテーマ',
    lightTheme: 'ライトテーマ',
    showStatistics: '統計パネルを表示',
    hideStatistics: '統計パネルを隠す',
    checkForUpdates: 'アップデートを確認',
    version: 'バージョン {version}'
  },
  sidebar: {
    label: 'ファイルとゲート',
    files: 'ファイル',
    gates: 'ゲート',
    noFiles: '開いているファイルはありません',
    noGates: 'ゲートは定義されていません',
    fileCount: { zero: 'ファイルなし', one: '{count} ファイル', other: '{count} ファイル' },
    gateCount: { zero: 'ゲートなし', one: '{count} ゲート', other: '{count} ゲート' }
  },
  plots: {
    area: 'プロット',
    empty: 'FCS ファイルを開くとイベントをプロットします。',
    ...plotTexts,
    ...plotDrawingTexts
  },
  stats: {
    ...statsTexts.stats,
    title: '統計',
    collapse: '統計パネルを折りたたむ',
    expand: '統計パネルを展開',
    resetHeight: '高さをリセット',
    resetHeightTip: 'パネルの高さをリセット',
    resize: '統計パネルのサイズ変更',
    empty: 'ファイルを開いてゲートを描くと、ここに統計が表示されます。'
  },
  preferences: {
    title: '環境設定',
    language: '言語',
    systemLanguage: 'システムの言語 ({language})',
    useSystemLanguage: 'システムの言語を使用',
    theme: 'テーマ',
    themeDark: 'ダーク',
    themeLight: 'ライト',
    themeSystem: 'システム',
    plots: 'プロット',
    maxEvents: 'ドットプロットのイベント数',
    histogramBins: 'ヒストグラムのビン数',
    workspace: 'ワークスペース',
    autoSave: '自動保存',
    autoSaveOff: 'オフ',
    autoSaveSeconds: { one: '{count} 秒ごと', other: '{count} 秒ごと' },
    export: '画像のエクスポート',
    dpi: '解像度',
    dpi72: '72 DPI (画面)',
    dpi150: '150 DPI (下書き)',
    dpi300: '300 DPI (印刷)',
    background: '背景',
    backgroundTransparent: '透明',
    backgroundWhite: '白',
    backgroundBlack: '黒',
    updates: 'アップデート',
    autoCheckUpdates: 'アップデートを自動的に確認',
    resetDefaults: '初期設定に戻す'
  },
  language: {
    availableIn: 'Quarivent FCS が{language}で使えるようになりました。',
    changeAnyTime: '言語は環境設定でいつでも変更できます。',
    keepEnglish: '英語のままにする',
    switchTo: '{language}に切り替える'
  },
  update: {
    downloading: '{version} をダウンロード中',
    downloadingKeepWorking: 'ダウンロード中… — 作業を続けられます。',
    percentKeepWorking: '{percent}% — 作業を続けられます。',
    upToDateTitle: '最新の状態です',
    upToDateBody: '新しいバージョンはありません。',
    checkFailedTitle: 'アップデートを確認できませんでした',
    downloadFailedTitle: 'アップデートをダウンロードできませんでした',
    installFailedTitle: 'アップデートをインストールできませんでした',
    offlineHint: 'インターネットに接続していないマシンでは想定どおりの動作です。',
    installFailedHint: '何も変更されていません。「アップデートを確認」からもう一度お試しください。',
    installingTitle: '{version} をインストール中',
    installingBody: 'インストーラーが終了すると Quarivent FCS は終了して再起動します。',
    readyTitle: 'バージョン {version} をインストールできます',
    readyBody:
      'ダウンロードと検証は完了しましたが、まだ何もインストールされていません。インストールすると Quarivent FCS が終了して再起動します — 未保存の作業は先に保存するよう求められます。',
    availableTitle: 'バージョン {version} が利用できます',
    availableBody:
      'アップデートは Quarivent によって署名され、インストール前に検証されます。ダウンロードはバックグラウンドで行われ、インストールの時期はご自身で選べます。',
    later: '後で',
    installAndRestart: 'インストールして再起動',
    notNow: '今はしない',
    download: 'ダウンロード'
  },
  dialog: {
    prompt: '値を入力してください'
  },
  workspace: {
    toolbar: statsTexts.toolbar,
    ...workspaceFiles,
    open: {
      menu: 'FCS ファイルを開く…',
      title: 'FCS ファイルを開く',
      progress: '{name} を開いています ({current}/{total})'
    },
    fileList: {
      empty: '開いているファイルはありません',
      deleteGroupTip: 'グループを削除',
      dragHere: 'ここにサンプルをドラッグ',
      newGroupButton: '+ 新規グループ',
      newGroup: { title: '新規グループ', label: 'グループ名', placeholder: '例: Day 0 コントロール', create: '作成' },
      selected: '{count} 件選択',
      selectAll: 'すべて',
      selectAllTip: 'すべて選択',
      selectNone: 'なし',
      selectNoneTip: '選択を解除',
      applyGates: 'ゲート適用',
      applyGatesTip: '選択したファイルですべてのゲートを評価',
      applyingGates: '適用中…',
      applyComp: '補正適用',
      applyCompTip: 'アクティブなファイルの補正マトリックスを選択したファイルに適用し、それらの補正をオンにします',
      applyCompSkipped: '{files} には適用されませんでした: マトリックスにそれらのファイルにないチャネルが含まれています。',
      close: '閉じる',
      closeTip: '選択したファイルを閉じる',
      cancelBatchTip: '一括処理をキャンセル',
      cancelling: 'キャンセル中…',
      confirmCloseTitle: 'ファイルを閉じる',
      confirmClose: { one: '選択した {count} 個のファイルを閉じますか?', other: '選択した {count} 個のファイルを閉じますか?' },
      dropToUngroup: 'ここにドロップしてグループ解除',
      menu: {
        moveToGroup: 'グループへ移動',
        noGroups: 'グループはまだありません',
        newGroup: '+ 新規グループ…',
        removeFromGroup: 'グループから外す'
      }
    },
    fileItem: {
      renameTip: 'ダブルクリックで名前を変更',
      events: { one: '{n} イベント', other: '{n} イベント' },
      closeTip: 'ファイルを閉じる',
      compOn: '補正',
      compOnTip: 'このファイルは補正がオンです: プロット、カウント、統計、エクスポートにそのマトリックスが使われます。',
      compEdited: '補正*',
      compEditedTip:
        'このファイルは補正がオンで、取得時のマトリックスではないマトリックスを使っています: 編集、インポート、計算、または別のファイルから適用されたものです。',
      compMismatch: '補正 ⚠',
      compMismatchTip:
        'このファイルは補正がオンですが、マトリックスにファイルにないチャネルが含まれているため、カウントと統計を計算できません。このファイルの補正をオフにするか、合うマトリックスを適用してください。',
      compUnreadable: '補正なし',
      compUnreadableTip: 'ファイルのスピルオーバーマトリックスを読み取れませんでした: {reason}。補正は適用されていません。'
    },
    fileWarnings: {
      reason: {
        badChannelCount: 'チャネル数「{value}」が整数ではありません',
        wrongEntryCount: '{n} チャネルと宣言されているため {expected} 個の要素が必要ですが、{actual} 個しかありません',
        nonNumeric: '係数「{value}」が数値ではありません',
        unknownChannel: 'チャネル「{channel}」はこのファイルのパラメーターではありません',
        duplicateChannel: 'チャネル「{channel}」が 2 回記載されています',
        legacyComp: '旧式の $COMP キーワードにのみ格納されており、これはサポートされていません'
      },
      spilloverUnreadableFallback: 'このファイルのスピルオーバーマトリックス ({keyword}) を読み取れませんでした: {reason}。代わりに {other} を使用します。',
      spilloverUnreadable: 'このファイルのスピルオーバーマトリックス ({keyword}) を読み取れませんでした: {reason}。補正は適用されていません。',
      legacyComp:
        'このファイルは補正を旧式の $COMP キーワードにのみ格納しており、これはサポートされていません。補正は適用されていません。',
      keywordsDefaulted: 'このファイルの一部のパラメーターキーワードが欠けているか読み取れないため、既定値を使用しました: {entries}。',
      keywordMissing: 'パラメーター {parameter} ({name}): {keyword} がないため {used} を使用',
      keywordUnreadable: 'パラメーター {parameter} ({name}): {keyword}「{value}」を読み取れないため {used} を使用',
      multipleDataSets: 'このファイルのデータセット数: {count}。最初のデータセットだけを読み込み、残りは読み込みません。',
      nextDataUnreadable: 'データセット {dataSet} の $NEXTDATA キーワード（「{value}」）が整数ではないため、以降のデータセットを見つけられません。最初のデータセットだけを読み込みます。',
      nextDataPastEnd: 'データセット {dataSet} の $NEXTDATA キーワード（「{value}」）がファイルの末尾（{size} バイト）より先を指しているため、以降のデータセットを見つけられません。最初のデータセットだけを読み込みます。',
      nextDataInside: 'データセット {dataSet} の $NEXTDATA キーワード（「{value}」）が同じデータセットの内側を指しているため、以降のデータセットを見つけられません。最初のデータセットだけを読み込みます。',
      nextDataNoDataSet: 'データセット {dataSet} の $NEXTDATA キーワード（「{value}」）が指すバイト {offset} からはデータセットを読み取れないため、以降のデータセットを見つけられません。最初のデータセットだけを読み込みます。'
    },
    fileInfo: {
      file: 'ファイル:',
      events: 'イベント:',
      parameters: 'パラメーター:',
      edit: '編集',
      editTip: 'パラメーター名を編集',
      keywords: 'キーワード',
      keywordsTip: 'FCS キーワード/メタデータを表示',
      compensation: '補正:',
      compOn: 'オン',
      compOff: 'オフ',
      sample: 'サンプル:'
    },
    parameterEditor: {
      title: 'パラメーター名の編集',
      template: 'テンプレート: {name}',
      applyTemplate: 'テンプレートを適用…',
      saveAsTemplate: 'テンプレートとして保存',
      templateName: 'テンプレート名',
      clearAll: 'すべてクリア',
      index: '#',
      detector: '検出器 ($PnN)',
      marker: 'マーカー ($PnS)',
      displayName: '表示名',
      applyChanges: '変更を適用'
    },
    metadata: {
      title: 'FCS キーワード',
      loading: 'キーワードを読み込み中…',
      count: { one: '{count} 個のキーワード', other: '{count} 個のキーワード' },
      filterPlaceholder: 'キーワードを絞り込み…',
      keyword: 'キーワード',
      value: '値',
      showing: '{total} 件中 {shown} 件を表示',
      noMatch: '"{filter}" に一致するキーワードはありません'
    }
  },
  compensation: {
    panel: { title: '蛍光補正', show: '蛍光補正', showTip: '補正パネルの表示/非表示' },
    fileFilters: { fcs: 'FCS ファイル', matrix: '補正マトリックス', all: 'すべてのファイル' },
    matrix: {
      on: '補正 オン',
      off: '補正 オフ',
      toggleTitle: '補正の切り替え',
      singularTitle: 'マトリックスが特異です (逆行列がありません)',
      singular: '特異マトリックス',
      sliders: 'スライダー',
      slidersTitle: '微調整用のスライダー表示を切り替え',
      auto: '自動',
      autoTitle: '単染色コントロールから計算',
      export: 'エクスポート',
      exportTitle: '補正マトリックスを CSV にエクスポート',
      import: 'インポート',
      importTitle: 'CSV から補正マトリックスをインポート',
      reset: 'リセット',
      resetTitle: '単位行列にリセット (補正なし)',
      diagonalTitle: '対角要素 (常に 1.0)',
      cellTitle: 'スピルオーバー {from} → {to}: クリックして編集',
      loading: '補正マトリックスを読み込み中...',
      noMatrix: 'このファイルには補正マトリックスがありません。',
      calculateFromControls: 'コントロールから計算',
      importFromFile: 'ファイルからインポート',
      size: '{n}×{n}'
    },
    applyAll: {
      button: '開いているすべてのファイルに適用',
      title: 'このファイルの現在のマトリックスを、補正オンの状態で、チャネルが合う開いているすべてのファイルにコピー',
      changed: '適用先: {files}。',
      skipped: 'スキップ (マトリックスにこれらのファイルにないチャネルが含まれています): {files}。'
    },
    auto: {
      title: '自動補正',
      modeSingleStain: '単染色',
      modeFmo: 'FMO コントロール',
      singleStainControls: '単染色コントロール',
      addControls: '+ コントロールを追加',
      singleStainEmpty: '単染色コントロールの FCS ファイルを蛍光色素ごとに 1 つ追加してください',
      unstained: '無染色コントロール (任意)',
      addUnstained: '+ 無染色コントロールを追加',
      positivePercent: '陽性 % (上位)',
      negativePercent: '陰性 % (下位)',
      calculating: '計算中...',
      calculateSpillover: 'スピルオーバーマトリックスを計算',
      computedMatrix: '計算されたスピルオーバーマトリックス',
      diagnostics: '診断',
      columns: {
        channel: 'チャネル',
        pos: '陽性',
        neg: '陰性',
        posMfi: '陽性 MFI',
        negMfi: '陰性 MFI',
        stainIndex: '染色指数',
        median: '中央値',
        spread: '広がり (rSD)',
        gateBoundary: 'ゲート境界',
        quality: '品質'
      },
      applyToWorkspace: 'ワークスペースに適用',
      discard: '破棄',
      fmoFiles: 'FMO コントロールファイル',
      addFmo: '+ FMO コントロールを追加',
      fmoHint: '各 FMO チューブには 1 つを除くすべての蛍光色素が含まれます。ファイルごとに欠けているチャネルを選択してください。',
      fmoEmpty: 'FMO コントロールの FCS ファイルを、欠けている蛍光色素ごとに 1 つ追加してください',
      missing: '欠落:',
      calculateFmo: 'FMO 閾値を計算',
      fmoResults: 'FMO 閾値の結果',
      quality: { tight: '狭い', moderate: '中程度', wide: '広い' },
      clearResults: '結果をクリア',
      remove: '削除'
    }
  },
  analysis: { ...statsTexts.analysis, graph: graphTexts.graph },
  errors: {
    unknown: '不明なエラーです。',
    command: {
      invalidArgs: 'コマンド `{command}` の引数 `{key}` が無効です: {reason}',
      notFound: 'コマンド {command} が見つかりません'
    },
    workspace: {
      loadFailed: 'ワークスペースを読み込めませんでした: {detail}',
      writeTempFailed: 'ワークスペースの一時ファイルを書き込めませんでした: {detail}',
      finalizeFailed: 'ワークスペースの保存を完了できませんでした: {detail}'
    },
    file: {
      outputNotAbsolute: '出力パスは絶対パスである必要があります: {path}',
      parentMissing: '親ディレクトリが存在しません: {path}',
      outputIsSource: '出力先はエクスポート中の FCS ファイルです: {path}。別のファイル名を選んでください',
      createFailed: 'ファイルを作成できませんでした: {detail}',
      writeFailed: '書き込めませんでした: {detail}',
      writeCsvFailed: 'CSV を書き込めませんでした: {detail}',
      templateExtension: 'ゲートテンプレートの拡張子は .{ext} です: {path}',
      templateTooLarge: '{path} はゲートテンプレートとしては大きすぎます。',
      couldNotRead: '{path} を読み取れませんでした: {detail}',
      couldNotWrite: '{path} に書き込めませんでした: {detail}'
    },
    compensation: {
      autoFailed: '自動補正に失敗しました: {reason}',
      noSingleStain: '単染色コントロールが指定されていません',
      noDetectors: '検出器チャネルが指定されていません',
      noFmo: 'FMO コントロールが指定されていません',
      fmoFailed: 'FMO 閾値の計算に失敗しました: {reason}'
    },
    gatingml: {
      version15: 'これは Gating-ML 1.5 の文書で、読み込めません。読み込めるのは Gating-ML 2.0 の文書のみです。'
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
