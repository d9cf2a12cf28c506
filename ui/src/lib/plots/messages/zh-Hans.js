// Texts of the plot drawing (Simplified Chinese).
export default {
  axes: { count: '计数' },
  tools: {
    label: '设门工具',
    navigate: '导航 — 选择、平移和缩放 (光标)',
    rectangle: '矩形',
    polygon: '多边形',
    ellipse: '椭圆',
    quadrant: '象限',
    range: '范围',
    rectangleHint: '拖动一次，与坐标轴对齐。不适合 FSC-A vs FSC-H 单细胞这样的斜向群体',
    polygonHint: '贴合不规则或斜向的群体 — 单细胞和淋巴细胞的常用选择',
    ellipseHint: '紧凑、近似圆形的群体',
    quadrantHint: '一个十字线划出四个群体 — 两个标志物上的 +/+、+/-、-/+、-/-',
    rangeHint: '单个参数上的区间 — 用于直方图',
    embeddingOff: '暂不能在 {axes} 上设门：嵌入只覆盖文件的一个子样本，因此百分比会远低于您看到的。',
    embeddingNote: '{axes} 上已关闭设门 — 嵌入只覆盖一个子样本。',
    title: '{label} — {hint}',
    aria: '{label}门 — {hint}'
  }
};
