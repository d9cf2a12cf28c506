// Texts of the UMAP dialog (Simplified Chinese).
export default {
  button: 'UMAP',
  buttonTip: '计算 UMAP 嵌入并在这些坐标轴上绘制',
  title: 'UMAP 嵌入',
  parameters: '参数 ({selected}/{total})',
  markersOnly: '仅标志物',
  all: '全部',
  scatterNote:
    '默认不包含散射和时间：用它们嵌入会按大小和采集顺序排列细胞，看起来像结构，其实不是。',
  pickTwo: '请至少选择两个参数。',
  maxEvents: '最大事件数',
  neighbours: '近邻数',
  seed: '种子',
  seedHint:
    '相同的种子和设置总是得到相同的图。仅在检查某个结构是否为单一布局的伪影时才更改种子。',
  hasEmbedding: '此文件已有嵌入。重新计算将替换它。',
  subsample:
    '{total} 个事件中的 {embedded} 个将被嵌入。其余事件没有 UMAP 坐标，不会出现在图上。因此目前还不能在 UMAP 坐标轴上绘制门。',
  compute: '计算 UMAP',
  computing: '正在计算...',
  starting: '正在开始',
  stages: {
    neighbours: '正在寻找最近邻',
    graph: '正在构建近邻图',
    layout: '正在布局嵌入'
  }
};
