// Texts of the plot drawing (Korean).
export default {
  axes: { count: '카운트' },
  tools: {
    label: '게이트 도구',
    navigate: '탐색 — 선택, 이동, 확대/축소 (커서)',
    rectangle: '사각형',
    polygon: '다각형',
    ellipse: '타원',
    quadrant: '사분면',
    range: '범위',
    rectangleHint: '한 번 끌기, 축에 정렬. FSC-A vs FSC-H 싱글렛 같은 대각선 집단에는 맞지 않음',
    polygonHint: '불규칙하거나 대각선인 집단을 따라감 — 싱글렛과 림프구의 일반적 선택',
    ellipseHint: '조밀하고 대략 둥근 집단',
    quadrantHint: '십자선 하나로 네 집단 — 두 마커의 +/+, +/-, -/+, -/-',
    rangeHint: '한 파라미터 위의 구간 — 히스토그램용',
    embeddingOff: '{axes}에서는 아직 게이팅할 수 없습니다: 임베딩은 파일의 일부 샘플만 다루므로 백분율이 보이는 것보다 훨씬 낮아집니다.',
    embeddingNote: '{axes}에서는 게이팅이 꺼져 있습니다 — 임베딩은 일부 샘플만 다룹니다.',
    title: '{label} — {hint}',
    aria: '{label} 게이트 — {hint}'
  }
};
