// Texts of the parameter correlation panel (Japanese).
export default {
  correlation: {
    title: 'パラメーター相関',
    menu: 'パラメーター相関',
    collapse: '折りたたむ',
    expand: '展開',
    scatterAndTime: '散乱光と時間',
    scatterAndTimeTip: 'FSC、SSC、Time チャネルを含める',
    method: '手法',
    methodTip:
      'Spearman の順位相関は、サイトメトリーデータに典型的な偏った非線形の関係や明るい外れ値に頑健です。Pearson は表示スケール上の線形の関連を測ります。',
    spearman: 'Spearman (順位)',
    pearson: 'Pearson',
    tooFew: '相関を表示するにはパラメーターを 2 つ以上選択してください。',
    computing: '相関を計算中…',
    allEvents: '全イベント',
    scopeTip: 'この集団のイベントについて、各チャネルをプロットの表示スケールで計算しています。',
    scope: '{population} · n = {n}',
    scopeSampled: '{population} · n = {n} ({count} からの無作為抽出)',
    cellTip: '{x} vs {y}: {r}',
    undefinedTip: '{x} vs {y}: 定義されません (変動しないチャネルがあります)'
  }
};
