// Texts of the statistics panel, batch analysis and event export (Japanese).
export default {
  stats: {
    rows: { one: '{count} 行', other: '{count} 行' },
    updating: '更新中…',
    scope: {
      thisFile: 'このファイル',
      thisFileTip: 'アクティブなファイルのみの統計',
      allFiles: '全 {count} ファイル',
      allFilesTip: '開いているすべてのファイル (サンプル間で集団を比較できます)'
    },
    populationStat: { count: 'カウント', percent_of_total: '% 全体', percent_of_parent: '% 親' },
    parameterStat: {
      mean: '平均',
      median: '中央値',
      geometric_mean: '幾何平均',
      std_dev: 'SD',
      cv: 'CV',
      robust_cv: 'rCV',
      min: '最小',
      max: '最大'
    },
    table: {
      file: 'ファイル',
      sortFilesTip: 'サンプルを名前で並べ替え',
      population: '集団',
      sortPopulationsTip: '各親の中で集団を名前で並べ替え',
      sortStatTip: '各親の中でこの統計量で並べ替え',
      removeColumnTip: 'この列を削除',
      removeColumnAria: '{column} 列を削除',
      noGates: 'ゲートは定義されていません。ゲートを描くと統計が表示されます。',
      notCounted: 'カウントなし',
      addStatsHint: '{button} で MFI やばらつきの統計を追加できます — 複数のパラメーターを並べて表示できます。',
      regionLabel: '集団の統計',
      geoMeanCoverageLow:
        '{total} 個中 {used} 個の値のみで計算: {excluded}% がゼロまたは負の値で除外されたため、これは集団全体ではなく陽性部分を表します。',
      geoMeanCoverage: '{total} 個中 {used} 個の値の幾何平均: 対数を取れるのは正の値だけです。'
    },
    copy: {
      tip: 'TSV としてコピー — 選択した行、または何も選択していなければ表全体',
      copyRows: '{count} 行をコピー'
    },
    addStat: {
      button: '+ 統計',
      tip: '統計の列を追加',
      population: '集団',
      statistic: '統計量',
      parameters: 'パラメーター',
      filterParameters: 'パラメーターを絞り込み…',
      noMatchingParameter: '一致するパラメーターはありません。',
      addColumns: { zero: '列を追加', one: '{count} 列を追加', other: '{count} 列を追加' },
      clearParameterColumns: 'パラメーターの列をクリア'
    },
    exportMenu: {
      heading: '{scope}をエクスポート',
      currentFile: '現在のファイル',
      filesScope: { one: '{count} ファイル', other: '{count} ファイル' },
      table: 'この表',
      tableHint: '集団ごとに 1 行、列は表示のとおり',
      allParameters: 'すべてのパラメーター',
      allParametersHint: 'すべてのパラメーターを 1 行ずつ — マーカーの一括比較用'
    },
    errors: {
      ancestorNotCounted: '「{parent}」をカウントできないため、その中の集団もカウントできません。',
      noStatistics: '開いているファイルの統計を計算できませんでした。',
      clipboard: 'クリップボードに書き込めませんでした。',
      nothingToExport: '開いているファイルがないか、ゲートが定義されていません',
      partialExport: '{total} ファイル中 {exported} ファイルをエクスポートしました。統計がないもの: {skipped}。'
    }
  },
  analysis: {
    close: '閉じる',
    cancel: 'キャンセル',
    stat: {
      count: 'カウント',
      percentOfTotal: '全体に対する %',
      percentOfParent: '親に対する %',
      mean: '平均',
      median: '中央値',
      geoMean: '幾何平均',
      stdDev: '標準偏差',
      cvPercent: 'CV%'
    },
    batch: {
      title: 'バッチ解析',
      matrixSize: '{files} × {gates}',
      files: { one: '{count} ファイル', other: '{count} ファイル' },
      gates: { one: '{count} ゲート', other: '{count} ゲート' },
      metric: '指標:',
      parameter: 'パラメーター:',
      refresh: '更新',
      loading: '読み込み中…',
      exportMatrix: '表をエクスポート',
      exportMatrixTip: '上の表 (選択した統計量) を CSV として保存',
      exportFull: '全体をエクスポート',
      exportFullTip: 'すべてのファイル、ゲート、パラメーターのすべての統計量を CSV として保存',
      exporting: '{total} ファイル中 {current} ファイル目をエクスポート中…',
      cancelExport: 'エクスポートを中止',
      computing: 'バッチ統計を計算中…',
      cancelling: 'キャンセル中…',
      fileProgress: 'ファイル {current}/{total}',
      empty: 'ファイルを開いてゲートを定義すると、バッチ解析を実行できます。',
      colFile: 'ファイル',
      footerMean: '平均',
      footerSd: 'SD',
      noParameter: 'このファイルには {param} チャネルがありません。'
    },
    exportFailed: { csv: 'CSV エクスポート' },
    graph: { errors: { gateNotFound: '選択したゲートが見つかりません。' } }
  },
  toolbar: {
    undoTip: '元に戻す (Ctrl+Z)',
    redoTip: 'やり直す (Ctrl+Y)',
    comp: '補正',
    allEvents: '全イベント (CSV)',
    batchExportAll: 'すべてのファイルを一括エクスポート',
    exporting: 'エクスポート中…',
    exported: { one: '{n} イベントをエクスポートしました', other: '{n} イベントをエクスポートしました' },
    exportFailed: 'エクスポートに失敗しました: {error}',
    selectOutputFolder: '出力フォルダーを選択',
    batchExporting: '一括エクスポート中…',
    batchExported: { one: '{count} ファイルから {n} イベントをエクスポートしました', other: '{count} ファイルから {n} イベントをエクスポートしました' },
    batchExportFailed: '一括エクスポートに失敗しました: {error}',
    stats: '統計',
    batch: 'バッチ',
    correlation: '相関',
    graph: 'グラフ',
    proliferation: '増殖',
    doseResponse: '用量反応',
    ai: 'AI',
    batchAnalysis: 'バッチ解析…',
    exportLabel: 'イベントのエクスポート'
  },
  appExport: {
    failed: '{what} に失敗しました。\n\n{detail}',
    unknownError: '不明なエラーです。'
  }
};
