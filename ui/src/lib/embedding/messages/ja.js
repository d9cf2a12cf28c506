// Texts of the UMAP dialog (Japanese).
export default {
  button: 'UMAP',
  buttonTip: 'UMAP 埋め込みを計算してこれらの軸にプロット',
  title: 'UMAP 埋め込み',
  parameters: 'パラメーター ({total} 個中 {selected} 個)',
  markersOnly: 'マーカーのみ',
  all: 'すべて',
  scatterNote:
    '散乱光と時間は既定で除外されます: それらで埋め込むと細胞がサイズと取得順に並び、構造のように見えますが構造ではありません。',
  pickTwo: 'パラメーターを 2 つ以上選んでください。',
  maxEvents: '最大イベント数',
  neighbours: '近傍数',
  seed: 'シード',
  seedHint:
    '同じシードと設定からは常に同じ図が得られます。シードを変えるのは、ある構造が 1 つのレイアウトによるアーティファクトでないことを確かめるときだけにしてください。',
  hasEmbedding: 'このファイルにはすでに埋め込みがあります。再計算すると置き換えられます。',
  subsample:
    '{total} イベント中 {embedded} イベントが埋め込まれます。残りには UMAP 座標がなく、プロットには表示されません。このため、UMAP 軸上にはまだゲートを描けません。',
  compute: 'UMAP を計算',
  computing: '計算中...',
  starting: '開始中',
  stages: {
    neighbours: '最近傍を探索中',
    graph: '近傍グラフを構築中',
    layout: '埋め込みを配置中'
  }
};
