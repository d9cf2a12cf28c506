// Texts of the plot drawing (Japanese).
export default {
  axes: { count: 'カウント' },
  tools: {
    label: 'ゲートツール',
    navigate: 'ナビゲート — 選択、パン、ズーム (カーソル)',
    rectangle: '矩形',
    polygon: '多角形',
    ellipse: '楕円',
    quadrant: '四分割',
    range: '範囲',
    rectangleHint: '1 回のドラッグで軸に沿った矩形。FSC-A vs FSC-H のシングレットのような斜めの集団には不向き',
    polygonHint: '不規則な集団や斜めの集団に沿わせられる — シングレットやリンパ球の定番',
    ellipseHint: 'まとまった、ほぼ円形の集団',
    quadrantHint: '1 つの十字線から 4 つの集団 — 2 つのマーカーで +/+、+/-、-/+、-/-',
    rangeHint: '1 つのパラメーター上の範囲 — ヒストグラム用',
    embeddingOff: '{axes} 上のゲーティングはまだ使えません: 埋め込みはファイルのサブサンプルを対象とするため、割合が見た目よりずっと低くなります。',
    embeddingNote: '{axes} 上ではゲーティングはオフです — 埋め込みはサブサンプルが対象です。',
    title: '{label} — {hint}',
    aria: '{label}ゲート — {hint}'
  }
};
