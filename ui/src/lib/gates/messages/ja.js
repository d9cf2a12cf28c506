// Texts of the gate tree, gate list and gate files (Japanese).
export default {
  binding: {
    absent: 'なし',
    inferredMismatch:
      'このファイルではカウントされません: このゲートはチャネル名が記録される前に保存されたため {channel} 上のものとみなされますが、このファイルの列 {n} は {actual} です。このファイル上でゲートを移動するか描き直して、チャネルを確定してください。',
    markerElsewhere:
      'このファイルではカウントされません: ゲートは {channel} 上に描かれました。ここでは {named} には別のマーカーがあり、{marker} は {elsewhere} 上にあるため、ゲートがどのチャネルを指すのか曖昧です。',
    nameTwice: 'このファイルではカウントされません: ゲートは {channel} 上に描かれましたが、このファイルには {name} という名前のチャネルが複数あります。',
    markerAmbiguous:
      'このファイルではカウントされません: ゲートは {channel} 上に描かれました。このファイルには {name} チャネルがなく、{marker} は複数のチャネル ({channels}) 上にあるため、ゲートがどれを指すのか曖昧です。',
    noChannel: 'このファイルではカウントされません: ゲートは {channel} 上に描かれましたが、このファイルにはその名前またはマーカーのチャネルがありません。'
  },
  check: {
    notObject: 'ゲートがオブジェクトではありません',
    unknownType: '不明なゲートタイプ {type}',
    missingField: 'フィールド {field} がありません',
    badIndex: '{field} が範囲内の整数ではありません',
    badNumber: '{field} が数値ではありません',
    badVertices: '頂点が数値の組ではありません',
    badOperation: '不明な演算 {operation}',
    badGateIds: 'gate_ids がゲート ID のリストではありません',
    badBinding: '{field} がチャネルの記録ではありません',
    item: '「{name}」({problem})',
    refused: '何もインポートされませんでした: 次のゲートの形状が無効です: {gates}。'
  },
  errors: {
    templateNotJson: 'このファイルはゲートテンプレートではありません (有効な JSON ではありません)。',
    templateNotList: 'このファイルはゲートテンプレートではありません (ゲートのリストが必要です)。',
    templateGateMalformed: 'テンプレートのゲート {n} が不完全か不正です。',
    booleanMissing:
      'ブールゲートが存在しなくなったゲート ({id}) を参照しているため評価できません。既存のゲートからブールゲートを作り直してください。',
    booleanLoop: 'ブールゲートが自分自身の上に作られているため評価できません。他のゲートからブールゲートを作り直してください。',
    ancestorNotCounted: '「{parent}」をカウントできないため、その中の集団もカウントできません。'
  },
  origin: {
    drawn: '手描き',
    drawnQuadrant: '手描き (四分割ツール)',
    model: 'PX-9 が作成',
    copilotModel: 'Copilot が作成 ({model})',
    copilot: 'Copilot が作成',
    importedFormat: 'インポート ({format})',
    imported: 'インポート',
    clusteringMethod: 'クラスタリングで作成 ({method})',
    clustering: 'クラスタリングで作成',
    copy: '{name} のコピー',
    unknown: '由来が記録されていません (以前のバージョンで保存)'
  },
  list: {
    collapse: '折りたたむ',
    expand: '展開',
    changeColor: 'クリックして色を変更',
    renameTitle: '{name} — ダブルクリックで名前を変更',
    ofParent: '親の {percent}',
    notCounted: 'カウントなし',
    fileShareParent: '{file}: {percent}p',
    fileShare: '{file}: {percent}',
    fileNotCounted: '{file}: カウントなし',
    booleanType: 'ブール: {operation}',
    types: { rectangle: '矩形', polygon: '多角形', ellipse: '楕円', range: '範囲', quadrant: '四分割', label: 'ラベル' },
    showStats: 'ファイル別の統計を表示',
    hideStats: 'ファイル別の統計を隠す',
    percentOfParent: '親集団に対する割合',
    percentOfAll: 'ファイルの全イベントに対する割合',
    noResult: '--',
    hide: 'プロット上のゲートを隠す',
    show: 'プロット上にゲートを表示',
    rename: 'ゲート名を変更',
    drillDown: 'ゲート内にドリルダウン',
    duplicate: 'ゲートを複製',
    remove: 'ゲートを削除',
    dropRoot: 'ここにドロップして最上位へ移動',
    empty: 'ゲートは定義されていません。ゲートツールでプロット上にゲートを描いてください。',
    emptyProposals: 'まだゲートはありません。上のステップは承認するまで提案です。',
    createBoolean: 'ブールゲートを作成',
    cancel: 'キャンセル',
    operation: '演算:',
    selectMany: '組み合わせるゲートを 2 つ以上選択:',
    selectOne: '否定するゲートを 1 つ選択:',
    createOperation: '{operation} ゲートを作成',
    exportGates: 'ゲートをエクスポート',
    importGates: 'ゲートをインポート',
    importGatesTitle: 'Quarivent のゲートテンプレート (.qvr) を読み込む',
    exportGatingMl: 'Gating-ML をエクスポート',
    exportGatingMlTitle: 'ゲートツリーを ISAC Gating-ML 2.0 として書き出します (FlowKit、Cytobank、FCS Express で読み込めます)',
    importGatingMl: 'Gating-ML をインポート',
    importGatingMlTitle: 'ISAC Gating-ML 2.0 ファイルからゲートを読み込み、チャネルを名前で対応付けます',
    clearAll: 'すべてのゲートを消去',
    dismiss: '閉じる',
    templateFilter: 'ゲートテンプレート',
    templateExport: 'ゲートテンプレートのエクスポート',
    templateImport: 'ゲートテンプレートのインポート',
    badgeData: 'データ駆動',
    badgeEdited: 'ユーザーが編集',
    badgeModel: 'PX-9',
    wholeFile: 'ファイル全体',
    tipData:
      'このファイルのデータから Quarivent が切り出しました ({method}、信頼度 {confidence})。{parent} で測定。暫定的なものです — プロット上またはコントロールと比べて確認してください。',
    tipDataEdited:
      'ユーザーが編集しました。元はデータ駆動: {parent} で Quarivent が切り出したもの ({method}、信頼度 {confidence}) ですが、その切り出しはもうこのゲートを表していません。',
    tipModel: '{population} として PX-9 が提案し、その後編集されていません。',
    tipModelEdited: 'ユーザーが編集しました。元は {population} として PX-9 が提案したものです。',
    undo: 'ゲートの変更を元に戻す',
    redo: 'ゲートの変更をやり直す'
  },
  gml: {
    filter: 'Gating-ML 2.0',
    mismatch:
      'エクスポートされませんでした: このファイルの補正マトリックスにファイルにないチャネルが含まれているため、補正後の値とゲートが置かれた空間が定義されません。マトリックスを修正するか補正をオフにしてから、もう一度エクスポートしてください。',
    wrote: { one: '{count} 個のゲートを書き出しました。', other: '{count} 個のゲートを書き出しました。' },
    wroteOmitted: {
      one: '{count} 個のゲートを書き出しました。Gating-ML で表せないもの: {omitted}',
      other: '{count} 個のゲートを書き出しました。Gating-ML で表せないもの: {omitted}'
    },
    imported: { one: '{count} 個のゲートをインポートしました。', other: '{count} 個のゲートをインポートしました。' },
    importedSome: {
      one: '{count} 個中 {imported} 個のゲートをインポートしました。スキップ:\n{skipped}',
      other: '{count} 個中 {imported} 個のゲートをインポートしました。スキップ:\n{skipped}'
    },
    importTitle: 'Gating-ML のインポート',
    switched: 'このファイルは、ゲートが描かれた補正である {space} でカウントされるようになりました。',
    markerBindings: 'チャネル名 ($PnN) が一致しなかったため、マーカー ($PnS) で対応付けました: {bindings}',
    binding: '{marker} → {channel} ({gate})',
    skippedItem: '{name}: {reason}',
    switchTitle: 'Gating-ML の補正',
    switchQuestion:
      'これらのゲートは {target} で描かれました。このファイルは現在 {current} でカウントされています。描かれたときと異なる補正でカウントされたゲートは、別の集団をカウントします。このファイルを {target} に切り替えてゲートをインポートしますか?',
    switchAndImport: '切り替えてインポート',
    cancelled: '何もインポートされませんでした。ゲートは {space} で描かれており、このファイルは現在の補正のままです。',
    switchFailed: '何もインポートされませんでした: {space} をこのファイルに適用できませんでした。',
    space: {
      uncompensated: '補正なしの値',
      acquisition: 'ファイル自身の取得時の補正',
      matrix: 'Gating-ML ファイルのスピルオーバーマトリックス {id}',
      other: 'ファイル自身のもの以外の補正マトリックス'
    },
    reason: {
      unknownChannel: 'このファイルには {channel} という名前のチャネルがありません',
      ambiguousMarker: '{channel} という名前のチャネルがなく、それをマーカー ($PnS) とするチャネルが複数あります: {channels}',
      ambiguousChannel: 'このファイルには {channel} という名前のチャネルが複数あり、ゲートがどれに描かれたか判別できません',
      transformed:
        '座標が変換後のスケール上にあり、まだチャネル値に変換できません。そのままインポートするとゲートが誤った位置に置かれます',
      notAChannel: '次元が FCS チャネルを指していません (比などの派生次元はサポートされていません)',
      dimensionCount: 'このゲートタイプがここでサポートしない次元数です ({dimensions})',
      malformedGeometry: '形状が不完全か無効です',
      boolean: 'ブールゲートは他のゲートを ID で参照しますが、このインポートはまだそれを解決しません',
      quadrant: 'Gating-ML の四分割ゲート (1 つの区切りの周りの 4 象限) は、ここでは 1 つのゲートに対応しません',
      unknownMatrix: '補正が Gating-ML ファイルで定義されていないスピルオーバーマトリックス {matrix} を参照しています',
      matrixNotApplicable:
        'スピルオーバーマトリックス {matrix} で描かれていますが、ここでは適用できません: 正方行列でない (スペクトルアンミキシングのように)、不完全、または逆行列が求められません',
      matrixChannelMissing: 'スピルオーバーマトリックス {matrix} で描かれており、それはチャネル {channel} を使いますが、このファイルにはそのチャネルがありません',
      acquisitionUnusable: 'このファイル自身の取得時マトリックスで補正した値の上に描かれていますが、そのマトリックスは逆行列が求められません',
      mixedCompensation: '次元ごとに異なる補正が宣言されているため、描かれたとおりにカウントできる単一の補正がありません',
      otherSpace: '{declared} で描かれていますが、これらのゲートは {chosen} でカウントされます。ファイルは一度に 1 つの補正でカウントされます',
      parentSkipped: '親ゲート {parent} がインポートされませんでした',
      parentSkippedBecause: '親ゲート {parent} がインポートされませんでした: {because}',
      nested: 'Gating-ML のゲートが読み込まれる文書の最上位ではなく、<{within}> の中にあります',
      parentMissing: '親ゲート {parent} が Gating-ML ファイルにありません',
      parentCycle: '親ゲートがループを形成しています'
    }
  },
  labels: {
    button: 'ラベルをインポート',
    buttonTitle: 'FlowSOM、Phenograph、または独自スクリプトの細胞ごとのラベルを集団にします',
    title: 'ラベルから集団をインポート',
    intro:
      '細胞ごとに 1 つのラベルを、この FCS ファイルのイベントと同じ順序で持つファイルです — FlowSOM、Phenograph、または独自のスクリプト。異なるラベルそれぞれが 1 つの集団になります。',
    choose: 'ファイルを選択…',
    filter: 'ラベル',
    header: '1 行目は列名',
    rowsOne: '{rows} 行 · {delimiter} 区切り',
    rows: '{rows} 行 · {delimiter} 区切り',
    mismatch:
      'このファイルは {rows} 行ですが、FCS ファイルのイベントは {events} 個です。ラベルは位置でイベントに対応付けられるため、これはこのファイルのラベルではありません。',
    oneOff: '差はちょうど 1 行です — 上のヘッダー設定を試してください。',
    which: 'ラベルはどの列にありますか?',
    distinct: '· 先頭 {n} 行に {distinct} 種類',
    repeatHint: 'ラベル列では値が繰り返されます — 多くの行に対して種類が少なくなります。行ごとに異なる値はイベント ID です。',
    create: '集団を作成',
    working: '処理中…'
  },
  toolbar: {
    autoTitle: 'クラスタリングで自動ゲーティング',
    autoButton: '自動',
    autoHeading: '自動ゲーティング',
    algorithms: {
      label: 'クラスタリングアルゴリズム',
      kmeans: 'k-means',
      kmeansTitle: 'k-means クラスタリング',
      dbscan: 'DBSCAN',
      dbscanTitle: '密度ベースのクラスタリング (DBSCAN)',
      gmm: 'GMM',
      gmmTitle: 'ガウス混合モデル (GMM)'
    },
    clustersK: 'クラスター数 (k)',
    epsilon: 'イプシロン (近傍半径)',
    minSamples: 'クラスターあたりの最小サンプル数',
    noiseHint: 'ノイズ点 (どのクラスターにも属さない点) はゲートから除外されます',
    warningLabel: '警告:',
    noiseWarning: '{count} 個のイベント ({percent}%) がノイズと判定され、ゲートから除外されました。',
    components: '成分数',
    gmmHint: 'EM アルゴリズムでガウス分布を当てはめます。正規分布する集団に最適です。',
    run: '自動ゲーティングを実行',
    computing: '計算中...',
    autoGateFailed: '自動ゲーティングに失敗しました: {error}',
    elbow: '最適な k を探す (エルボー法)',
    bic: '最適な k を探す (BIC)',
    analyzing: '解析中...',
    suggested: '推奨: {k}',
    elbowFailed: 'クラスター数を提案できませんでした: {error}',
    bicFailed: '成分数を提案できませんでした: {error}'
  },
  cluster: {
    button: 'クラスター…',
    buttonTitle: '細胞をマーカープロファイル全体でグループ化し、各グループを集団にします',
    title: 'クラスタリングで集団を作成',
    intro:
      '2 チャネルの領域ではなく、マーカープロファイル全体で一度に細胞をグループ化します。各グループは、他の集団と同じようにカウント、入れ子化、組み合わせができる集団になります。',
    parameters: 'パラメーター ({total} 個中 {selected} 個)',
    markersOnly: 'マーカーのみ',
    all: 'すべて',
    standardised: 'クラスタリングの前にパラメーターを標準化するため、明るいチャネルがスケールだけで支配することはありません。',
    method: '手法',
    kmeans: 'k-means',
    gmm: 'ガウス混合',
    gmmNote:
      'ガウス混合は細長いクラスターにも対応しますが、かなり遅くなります — k-means が 1 秒未満で済む 100,000 イベントで約 20 秒かかります。',
    clusters: 'クラスター数',
    seed: 'シード',
    sameSeed: '同じシードと設定からは常に同じ集団が得られます。',
    everyEvent:
      '{total} 個のイベントすべてが割り当てられるため、割合はファイル全体に対するものです。速度のため、手法はその一部のサンプルで当てはめます。',
    create: '集団を作成',
    running: 'クラスタリング中…'
  },
  exportFailed: '{what} に失敗しました。\n\n{detail}',
  unknownError: '不明なエラーです。'
};
