// Texts of the AI analysis dialogs (Japanese).
export default {
  shared: {
    close: '閉じる',
    noFileOpenFirst: 'ファイルが読み込まれていません。先に FCS ファイルを開いてください。',
    dataAnalysisSteps: { one: 'データ解析 {count} ステップ', other: 'データ解析 {count} ステップ' },
    copy: 'コピー',
    copied: 'コピーしました!',
    events: { one: '{n} イベント', other: '{n} イベント' },
    parameters: { one: '{count} パラメーター', other: '{count} パラメーター' },
    params: { one: '{count} パラメーター', other: '{count} パラメーター' },
    gates: { one: '{count} ゲート', other: '{count} ゲート' },
    noFile: 'ファイルが読み込まれていません。先に FCS ファイルを開いてください。',
    noProvider: 'AI プロバイダーが設定されていません。',
    configureFirst: '先に設定で AI プロバイダーを設定してください。',
    gateTypes: {
      rectangle: '矩形',
      polygon: '多角形',
      ellipse: '楕円',
      quadrant: '四分割',
      range: '範囲',
      boolean: 'ブール',
      label: 'ラベル'
    }
  },
  gating: {
    title: 'AI ガイド付きゲーティング',
    orDescribe: 'または、やりたいことを説明してアシスタントにツールを操作させます:',
    instructionPlaceholder:
      '作成したいゲートを説明してください (例: 「リンパ球集団をゲーティング」、「T 細胞パネルのゲーティング戦略を提案」)…',
    suggestGates: 'ゲートを提案',
    analyzingData: 'データを解析中…',
    quickActions: 'クイックアクション:',
    presets: {
      tCellStrategy: 'T 細胞の免疫表現型解析の標準的なゲーティング戦略を提案して',
      lymphocyteScatter: 'リンパ球の散乱光ゲートを作成して',
      cd3cd4: 'CD3+ CD4+ 集団をゲーティングして',
      singlets: 'シングレット判別のゲートを設定して',
      viability: '死細胞を除く生存ゲートを作成して'
    },
    namePopulations: 'AI で集団に名前を付ける',
    analyzingPopulations: '集団を解析中…',
    namePopulationsHint: {
      one: 'AI が {count} 個のゲートに生物学的に意味のある名前を提案します',
      other: 'AI が {count} 個のゲートに生物学的に意味のある名前を提案します'
    },
    analyzingDistributions: 'AI がデータの分布を解析しています…',
    gatesSuggested: { one: '{count} 個のゲートを提案', other: '{count} 個のゲートを提案' },
    applyAll: 'すべて適用',
    apply: '適用',
    applied: '適用済み',
    applyParentFirst: '先に親ゲート「{parent}」を適用してください。',
    noStructuredSuggestions: '構造化されたゲートの提案は返されませんでした。AI は上にガイダンスを示しています。',
    withheld: {
      one: '{count} 個の提案されたゲートは、アプリのチェックに通らなかったため保留されました:',
      other: '{count} 個の提案されたゲートは、アプリのチェックに通らなかったため保留されました:'
    },
    withheldItem: '{name} — {reason}',
    withheldReasons: {
      parent: '親ゲートが保留されたか見つかりませんでした',
      marker: '名前が、チャネルにも親ゲートにもないマーカーを示しています',
      singlet: 'このファイルのシングレットの対角線上にありません',
      geometry: '形状または座標がこのファイルのどのイベントも含みえません',
      unverifiable: 'チェックのためにファイルを読み取れませんでした'
    },
    newQuery: '新しい質問',
    populationNames: '集団の名前',
    applying: '"{name}" を適用中…',
    evaluating: 'ゲートを評価中…',
    unsupportedGateType: 'サポートされていないゲートタイプ: {type}',
    createGateFailed: 'ゲートを作成できませんでした: {error}',
    notConfigured: 'AI プロバイダーが設定されていません。',
    providerNotReady: '現在のプロバイダーが正しく設定されていません',
    notConfiguredHint: 'AI ガイド付きゲーティングを使うには、AI 設定でプロバイダーを設定してください。'
  },
  report: {
    title: 'AI レポート作成',
    palette: 'AI レポートを作成',
    noFileTitle: 'ファイルが読み込まれていません',
    noFileText: 'レポートを作成するには FCS ファイルを開いてください。',
    noProvider: 'AI プロバイダーが設定されていません。AI 設定でプロバイダーを設定してください。',
    reportType: 'レポートの種類',
    types: {
      full: { label: '詳細解析', description: 'すべてのセクションを含む包括的なレポート' },
      statistics: { label: '集団の統計', description: 'ゲーティングしたすべての集団の詳しい統計' },
      qc: { label: 'QC サマリー', description: '品質管理の評価とメモ' },
      summary: { label: '簡易サマリー', description: '主な所見の簡潔な概要' },
      references: { label: '文献と参考資料', description: '関連する論文、OMIP パネル、プロトコル' }
    },
    focus: '追加の焦点 (任意)',
    focusPlaceholder: '例: T 細胞サブセットに注目、想定範囲と比較…',
    file: 'ファイル: {name}',
    generate: 'レポートを作成',
    configure: 'レポートを作成するには、設定で AI プロバイダーを設定してください。',
    busy: 'レポートを作成中 — データを解析しています…',
    download: '.md をダウンロード',
    newReport: '新しいレポート',
    steps: { one: 'データ解析 {count} ステップ', other: 'データ解析 {count} ステップ' },
    exportWhat: 'レポートのエクスポート',
    markdown: 'Markdown'
  },
  dataCheck: {
    title: 'データ品質チェック',
    palette: 'データ品質をチェック',
    fullCheck: 'AI による完全チェック',
    noFile: 'ファイルが読み込まれていません。データ品質をチェックするには FCS ファイルを開いてください。',
    heading: 'AI による品質チェック',
    intro: '{file} のデブリ、ダブレット、死細胞、飽和、異常な集団、装置由来のアーティファクトをチェックします。',
    run: 'データをチェック',
    busy: 'データの品質問題を調べています…',
    runAgain: '再実行',
    steps: { one: 'データチェック {count} 件を実施', other: 'データチェック {count} 件を実施' }
  },
  batch: {
    title: 'バッチインサイト',
    palette: 'バッチインサイト',
    tooFew: 'バッチインサイトを使うには FCS ファイルを 2 つ以上読み込んでください。',
    loaded: { one: '現在 {count} ファイルが読み込まれています。', other: '現在 {count} ファイルが読み込まれています。' },
    heading: '比較するファイルを選択',
    selectAll: 'すべて選択',
    clear: 'クリア',
    selected: { one: '{count} ファイルを選択', other: '{count} ファイルを選択' },
    selectTwo: '— 2 つ以上選択してください',
    run: 'バッチを解析',
    busy: { one: '{count} ファイルを比較中…', other: '{count} ファイルを比較中…' },
    newAnalysis: '新しい解析',
    steps: { one: '解析 {count} ステップ', other: '解析 {count} ステップ' }
  },
  gateReview: {
    title: 'ゲートレビュー',
    button: 'AI ゲートレビュー',
    notFound: 'ゲートが見つかりません。',
    noFile: 'ファイルが読み込まれていません。このゲートをレビューするには FCS ファイルを開いてください。',
    heading: 'AI ゲートレビュー',
    intro: '{name} ({type}) について、配置の正確さ、集団の分離、イベント数、よくあるゲーティングの問題をレビューします。',
    ofTotal: '全体の {pct}%',
    ofParent: '親の {pct}%',
    run: 'ゲートをレビュー',
    busy: 'ゲートの配置と統計をレビュー中…',
    runAgain: '再実行',
    steps: { one: '解析 {count} ステップを実施', other: '解析 {count} ステップを実施' }
  }
};
