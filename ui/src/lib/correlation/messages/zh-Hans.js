// Texts of the parameter correlation panel (Simplified Chinese).
export default {
  correlation: {
    title: '参数相关性',
    menu: '参数相关性',
    collapse: '折叠',
    expand: '展开',
    scatterAndTime: '散射和时间',
    scatterAndTimeTip: '包含 FSC、SSC 和 Time 通道',
    method: '方法',
    methodTip:
      'Spearman 秩相关对流式数据中典型的偏态、非线性关系和明亮离群值具有稳健性。Pearson 衡量显示标尺上的线性关联。',
    spearman: 'Spearman (秩)',
    pearson: 'Pearson',
    tooFew: '请至少选择 2 个参数以查看相关性。',
    computing: '正在计算相关性…',
    allEvents: '全部事件',
    scopeTip: '基于此群体的事件计算，每个通道使用图中显示的标尺。',
    scope: '{population} · n = {n}',
    scopeSampled: '{population} · n = {n} (从 {count} 中随机抽样)',
    cellTip: '{x} vs {y}：{r}',
    undefinedTip: '{x} vs {y}：未定义 (某个通道没有变化)'
  }
};
