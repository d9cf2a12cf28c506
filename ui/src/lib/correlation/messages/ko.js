// Texts of the parameter correlation panel (Korean).
export default {
  correlation: {
    title: '파라미터 상관관계',
    menu: '파라미터 상관관계',
    collapse: '접기',
    expand: '펼치기',
    scatterAndTime: '산란광 및 시간',
    scatterAndTimeTip: 'FSC, SSC, Time 채널 포함',
    method: '방법',
    methodTip:
      'Spearman 순위 상관은 사이토메트리 데이터에 흔한 치우친 비선형 관계와 밝은 이상값에 강건합니다. Pearson은 표시 스케일에서의 선형 연관을 측정합니다.',
    spearman: 'Spearman (순위)',
    pearson: 'Pearson',
    tooFew: '상관관계를 보려면 파라미터를 2개 이상 선택하세요.',
    computing: '상관관계 계산 중…',
    allEvents: '전체 이벤트',
    scopeTip: '이 집단의 이벤트로, 각 채널을 플롯이 표시하는 스케일에서 계산했습니다.',
    scope: '{population} · n = {n}',
    scopeSampled: '{population} · n = {n} ({count}개 중 무작위 표본)',
    cellTip: '{x} vs {y}: {r}',
    undefinedTip: '{x} vs {y}: 정의되지 않음 (변하지 않는 채널이 있음)'
  }
};
