// Texts of the AI analysis dialogs (Korean).
export default {
  shared: {
    close: '닫기',
    noFileOpenFirst: '불러온 파일이 없습니다. 먼저 FCS 파일을 여세요.',
    dataAnalysisSteps: { one: '데이터 분석 {count}단계', other: '데이터 분석 {count}단계' },
    copy: '복사',
    copied: '복사됨!',
    events: { one: '이벤트 {n}개', other: '이벤트 {n}개' },
    parameters: { one: '파라미터 {count}개', other: '파라미터 {count}개' },
    params: { one: '파라미터 {count}개', other: '파라미터 {count}개' },
    gates: { one: '게이트 {count}개', other: '게이트 {count}개' },
    noFile: '불러온 파일이 없습니다. 먼저 FCS 파일을 여세요.',
    noProvider: '설정된 AI 제공자가 없습니다.',
    configureFirst: '먼저 설정에서 AI 제공자를 설정하세요.',
    gateTypes: {
      rectangle: '사각형',
      polygon: '다각형',
      ellipse: '타원',
      quadrant: '사분면',
      range: '범위',
      boolean: '불리언',
      label: '레이블'
    }
  },
  gating: {
    title: 'AI 가이드 게이팅',
    orDescribe: '또는 원하는 것을 설명하고 어시스턴트가 도구를 다루게 하세요:',
    instructionPlaceholder:
      '원하는 게이트를 설명하세요 (예: "림프구 집단을 게이팅해 줘" 또는 "T 세포 패널 게이팅 전략을 제안해 줘")…',
    suggestGates: '게이트 제안',
    analyzingData: '데이터 분석 중…',
    quickActions: '빠른 작업:',
    presets: {
      tCellStrategy: 'T 세포 면역표현형 분석의 표준 게이팅 전략을 제안해 줘',
      lymphocyteScatter: '림프구 산란광 게이트를 만들어 줘',
      cd3cd4: 'CD3+ CD4+ 집단을 게이팅해 줘',
      singlets: '싱글렛 구분 게이트를 설정해 줘',
      viability: '죽은 세포를 제외하는 생존 게이트를 만들어 줘'
    },
    namePopulations: 'AI로 집단 이름 짓기',
    analyzingPopulations: '집단 분석 중…',
    namePopulationsHint: {
      one: 'AI가 게이트 {count}개에 생물학적으로 의미 있는 이름을 제안합니다',
      other: 'AI가 게이트 {count}개에 생물학적으로 의미 있는 이름을 제안합니다'
    },
    analyzingDistributions: 'AI가 데이터 분포를 분석하고 있습니다…',
    gatesSuggested: { one: '게이트 {count}개 제안됨', other: '게이트 {count}개 제안됨' },
    applyAll: '모두 적용',
    apply: '적용',
    applied: '적용됨',
    applyParentFirst: '먼저 부모 게이트 “{parent}”을(를) 적용하세요.',
    noStructuredSuggestions: '구조화된 게이트 제안이 없습니다. AI가 위에 안내를 제공했습니다.',
    withheld: {
      one: '제안된 게이트 {count}개가 앱의 검사를 통과하지 못해 보류되었습니다:',
      other: '제안된 게이트 {count}개가 앱의 검사를 통과하지 못해 보류되었습니다:'
    },
    withheldItem: '{name} — {reason}',
    withheldReasons: {
      parent: '부모 게이트가 보류되었거나 찾을 수 없습니다',
      marker: '이름이 채널에도 부모 게이트에도 없는 마커를 내세웁니다',
      singlet: '이 파일의 싱글렛 대각선 위에 있지 않습니다',
      geometry: '모양이나 좌표가 이 파일의 어떤 이벤트도 포함할 수 없습니다',
      unverifiable: '검사를 위해 파일을 읽을 수 없습니다'
    },
    newQuery: '새 질문',
    populationNames: '집단 이름',
    applying: '"{name}" 적용 중…',
    evaluating: '게이트 계산 중…',
    unsupportedGateType: '지원되지 않는 게이트 유형: {type}',
    createGateFailed: '게이트를 만들지 못했습니다: {error}',
    notConfigured: 'AI 제공자가 설정되지 않았습니다.',
    providerNotReady: '현재 제공자가 올바르게 설정되지 않았습니다',
    notConfiguredHint: 'AI 가이드 게이팅을 사용하려면 AI 설정에서 제공자를 설정하세요.'
  },
  report: {
    title: 'AI 보고서 생성기',
    palette: 'AI 보고서 생성',
    noFileTitle: '불러온 파일 없음',
    noFileText: '보고서를 생성하려면 FCS 파일을 여세요.',
    noProvider: '설정된 AI 제공자가 없습니다. AI 설정에서 제공자를 설정하세요.',
    reportType: '보고서 유형',
    types: {
      full: { label: '전체 분석', description: '모든 섹션을 포함한 종합 보고서' },
      statistics: { label: '집단 통계', description: '게이팅한 모든 집단의 상세 통계' },
      qc: { label: 'QC 요약', description: '품질 관리 평가와 메모' },
      summary: { label: '빠른 요약', description: '주요 결과의 간단한 개요' },
      references: { label: '문헌 및 참고 자료', description: '관련 논문, OMIP 패널, 프로토콜' }
    },
    focus: '추가 초점 (선택 사항)',
    focusPlaceholder: '예: T 세포 아형에 집중, 예상 범위와 비교…',
    file: '파일: {name}',
    generate: '보고서 생성',
    configure: '보고서를 생성하려면 설정에서 AI 제공자를 설정하세요.',
    busy: '보고서 생성 중 — 데이터를 분석하고 있습니다…',
    download: '.md 다운로드',
    newReport: '새 보고서',
    steps: { one: '데이터 분석 {count}단계', other: '데이터 분석 {count}단계' },
    exportWhat: '보고서 내보내기',
    markdown: 'Markdown'
  },
  dataCheck: {
    title: '데이터 품질 검사',
    palette: '데이터 품질 검사',
    fullCheck: '전체 AI 검사',
    noFile: '불러온 파일이 없습니다. 데이터 품질을 검사하려면 FCS 파일을 여세요.',
    heading: 'AI 기반 품질 검사',
    intro: '{file}에서 잔해, 더블렛, 죽은 세포, 포화, 비정상 집단, 장비 아티팩트를 검사합니다.',
    run: '내 데이터 검사',
    busy: '데이터의 품질 문제를 살펴보는 중…',
    runAgain: '다시 실행',
    steps: { one: '데이터 검사 {count}건 수행', other: '데이터 검사 {count}건 수행' }
  },
  batch: {
    title: '일괄 인사이트',
    palette: '일괄 인사이트',
    tooFew: '일괄 인사이트를 사용하려면 FCS 파일을 2개 이상 불러오세요.',
    loaded: { one: '현재 파일 {count}개를 불러왔습니다.', other: '현재 파일 {count}개를 불러왔습니다.' },
    heading: '비교할 파일 선택',
    selectAll: '모두 선택',
    clear: '지우기',
    selected: { one: '파일 {count}개 선택됨', other: '파일 {count}개 선택됨' },
    selectTwo: '— 2개 이상 선택하세요',
    run: '일괄 분석',
    busy: { one: '파일 {count}개 비교 중…', other: '파일 {count}개 비교 중…' },
    newAnalysis: '새 분석',
    steps: { one: '분석 {count}단계', other: '분석 {count}단계' }
  },
  gateReview: {
    title: '게이트 검토',
    button: 'AI 게이트 검토',
    notFound: '게이트를 찾을 수 없습니다.',
    noFile: '불러온 파일이 없습니다. 이 게이트를 검토하려면 FCS 파일을 여세요.',
    heading: 'AI 게이트 검토',
    intro: '{name}({type})의 배치 정확도, 집단 분리, 이벤트 수, 흔한 게이팅 문제를 검토합니다.',
    ofTotal: '전체의 {pct}%',
    ofParent: '부모의 {pct}%',
    run: '게이트 검토',
    busy: '게이트 배치와 통계 검토 중…',
    runAgain: '다시 실행',
    steps: { one: '분석 {count}단계 수행', other: '분석 {count}단계 수행' }
  }
};
