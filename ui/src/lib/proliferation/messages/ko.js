// Texts of the proliferation dialog (Korean).
export default {
  title: '증식 분석',
  close: '닫기',
  open: '증식',
  openTip: '염료 희석 세대와 증식 지수',
  menu: '증식 분석…',
  dyeParameter: '염료 파라미터',
  dyeHint: 'CFSE, CellTrace 또는 비슷한 염료 채널 선택',
  gate: '게이트 (선택 사항)',
  allEvents: '전체 이벤트',
  maxGenerations: '최대 세대 수',
  run: '분석 실행',
  running: '분석 중…',
  gateNotFound: '선택한 게이트를 찾을 수 없습니다.',
  metricsTitle: '증식 지표',
  totalEvents: '전체 이벤트:',
  unassigned: '어느 세대에도 속하지 않음 ({last}세대보다 어두움): 이벤트 {events}개 ({percent})',
  raise: '포함하려면 최대 세대 수를 높이세요.',
  empty: '염료 파라미터를 선택하고 분석을 실행하세요',
  chartTitle: '세대 분포',
  gen: '{n}세대',
  columns: {
    gen: '세대',
    events: '이벤트',
    percent: '%',
    peak: '피크',
    mean: '평균 MFI',
    sd: 'SD',
    precursors: '전구 세포'
  },
  metrics: {
    division_index: {
      label: '분열 지수:',
      tip: '분열하지 않은 세포를 포함한 모든 원래 세포의 평균 분열 횟수. Σ i·Pᵢ / Σ Pᵢ, 여기서 Pᵢ = Nᵢ / 2ⁱ는 i세대 이벤트 Nᵢ개의 바탕이 된 원래 세포 수입니다.'
    },
    proliferation_index: {
      label: '증식 지수:',
      tip: '한 번 이상 분열한 원래 세포의 평균 분열 횟수. Σ i·Pᵢ / (Σ Pᵢ − P₀).'
    },
    percent_divided: {
      label: '% 분열:',
      tip: '한 번 이상 분열한 원래 세포의 백분율(전구 세포 빈도). (Σ Pᵢ − P₀) / Σ Pᵢ.'
    },
    expansion_index: {
      label: '확장 지수:',
      tip: '배양 전체의 증가 배수: 원래 세포 하나당 현재 세포 수. Σ Nᵢ / Σ Pᵢ.'
    },
    replication_index: {
      label: '복제 지수:',
      tip: '반응한 세포만의 증가 배수: 분열한 원래 세포 하나당 분열된 세포 수. (Σ Nᵢ − N₀) / (Σ Pᵢ − P₀).'
    },
    precursor_count: {
      label: '전구 세포 수:',
      tip: '원래 세포 수의 추정치: 각 세대의 이벤트 수를 2의 세대 수 제곱으로 나눈 값의 합. Σ Pᵢ.'
    },
    peak_ratio: {
      label: '피크 비율:',
      tip: '자가형광을 뺀, 각 세대의 피팅된 염료 강도를 이전 세대와 비교한 비율. 0.5는 분열마다 염료가 정확히 절반이 된다는 뜻입니다.'
    }
  }
};
