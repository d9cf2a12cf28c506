// Texts of the gate tree, gate list and gate files (Korean).
export default {
  binding: {
    absent: '없음',
    inferredMismatch:
      '이 파일에서는 카운트되지 않음: 이 게이트는 채널 이름이 기록되기 전에 저장되어 {channel} 위의 게이트로 간주되지만, 이 파일의 {n}번째 열은 {actual}입니다. 이 파일에서 게이트를 옮기거나 다시 그려 채널을 확정하세요.',
    markerElsewhere:
      '이 파일에서는 카운트되지 않음: 게이트는 {channel} 위에 그려졌습니다. 여기서는 {named}에 다른 마커가 있고 {marker}은(는) {elsewhere} 위에 있어, 게이트가 어느 채널을 뜻하는지 모호합니다.',
    nameTwice: '이 파일에서는 카운트되지 않음: 게이트는 {channel} 위에 그려졌는데, 이 파일에는 {name}(이)라는 이름의 채널이 둘 이상 있습니다.',
    markerAmbiguous:
      '이 파일에서는 카운트되지 않음: 게이트는 {channel} 위에 그려졌습니다. 이 파일에는 {name} 채널이 없고 {marker}은(는) 여러 채널({channels})에 있어, 게이트가 어느 것을 뜻하는지 모호합니다.',
    noChannel: '이 파일에서는 카운트되지 않음: 게이트는 {channel} 위에 그려졌는데, 이 파일에는 그 이름이나 마커를 가진 채널이 없습니다.'
  },
  check: {
    notObject: '게이트가 객체가 아닙니다',
    unknownType: '알 수 없는 게이트 유형 {type}',
    missingField: '{field} 필드가 없습니다',
    badIndex: '{field}이(가) 범위 안의 정수가 아닙니다',
    badNumber: '{field}이(가) 숫자가 아닙니다',
    badVertices: '꼭짓점이 숫자 쌍이 아닙니다',
    badOperation: '알 수 없는 연산 {operation}',
    badGateIds: 'gate_ids가 게이트 ID 목록이 아닙니다',
    badBinding: '{field}이(가) 채널 기록이 아닙니다',
    item: '“{name}” ({problem})',
    refused: '아무것도 가져오지 않았습니다: 다음 게이트의 모양이 잘못되었습니다: {gates}.'
  },
  errors: {
    templateNotJson: '이 파일은 게이트 템플릿이 아닙니다 (올바른 JSON이 아님).',
    templateNotList: '이 파일은 게이트 템플릿이 아닙니다 (게이트 목록이 필요함).',
    templateGateMalformed: '템플릿의 게이트 {n}이(가) 불완전하거나 형식이 잘못되었습니다.',
    booleanMissing:
      '불리언 게이트가 더 이상 존재하지 않는 게이트({id})를 참조하므로 계산할 수 없습니다. 기존 게이트로 불리언 게이트를 다시 만드세요.',
    booleanLoop: '불리언 게이트가 자기 자신을 기반으로 하므로 계산할 수 없습니다. 다른 게이트로 불리언 게이트를 다시 만드세요.',
    ancestorNotCounted: '“{parent}”을(를) 카운트할 수 없으므로 그 안의 집단도 카운트할 수 없습니다.'
  },
  origin: {
    drawn: '직접 그림',
    drawnQuadrant: '직접 그림 (사분면 도구)',
    model: 'PX-9가 만듦',
    copilotModel: 'Copilot이 만듦 ({model})',
    copilot: 'Copilot이 만듦',
    importedFormat: '가져옴 ({format})',
    imported: '가져옴',
    clusteringMethod: '클러스터링으로 만듦 ({method})',
    clustering: '클러스터링으로 만듦',
    copy: '{name} 사본',
    unknown: '출처가 기록되지 않음 (이전 버전에서 저장)'
  },
  list: {
    collapse: '접기',
    expand: '펼치기',
    changeColor: '클릭하여 색 변경',
    renameTitle: '{name} — 두 번 클릭하여 이름 변경',
    ofParent: '부모의 {percent}',
    notCounted: '카운트 안 됨',
    fileShareParent: '{file}: {percent}p',
    fileShare: '{file}: {percent}',
    fileNotCounted: '{file}: 카운트 안 됨',
    booleanType: '불리언: {operation}',
    types: { rectangle: '사각형', polygon: '다각형', ellipse: '타원', range: '범위', quadrant: '사분면', label: '레이블' },
    showStats: '파일별 통계 표시',
    hideStats: '파일별 통계 숨기기',
    percentOfParent: '부모 집단 대비 백분율',
    percentOfAll: '파일 전체 이벤트 대비 백분율',
    noResult: '--',
    hide: '플롯에서 게이트 숨기기',
    show: '플롯에 게이트 표시',
    rename: '게이트 이름 변경',
    drillDown: '게이트로 드릴다운',
    duplicate: '게이트 복제',
    remove: '게이트 삭제',
    dropRoot: '여기에 놓으면 최상위로 이동',
    empty: '정의된 게이트가 없습니다. 게이트 도구로 플롯에 게이트를 그리세요.',
    emptyProposals: '아직 게이트가 없습니다. 위의 단계는 수락하기 전까지 제안입니다.',
    createBoolean: '불리언 게이트 만들기',
    cancel: '취소',
    operation: '연산:',
    selectMany: '결합할 게이트를 2개 이상 선택:',
    selectOne: '부정할 게이트를 1개 선택:',
    createOperation: '{operation} 게이트 만들기',
    exportGates: '게이트 내보내기',
    importGates: '게이트 가져오기',
    importGatesTitle: 'Quarivent 게이트 템플릿(.qvr) 읽기',
    exportGatingMl: 'Gating-ML 내보내기',
    exportGatingMlTitle: '게이트 트리를 ISAC Gating-ML 2.0으로 저장합니다 (FlowKit, Cytobank, FCS Express에서 읽을 수 있음)',
    importGatingMl: 'Gating-ML 가져오기',
    importGatingMlTitle: 'ISAC Gating-ML 2.0 파일에서 게이트를 읽고 채널을 이름으로 맞춥니다',
    clearAll: '모든 게이트 지우기',
    dismiss: '닫기',
    templateFilter: '게이트 템플릿',
    templateExport: '게이트 템플릿 내보내기',
    templateImport: '게이트 템플릿 가져오기',
    badgeData: '데이터 기반',
    badgeEdited: '직접 편집함',
    badgeModel: 'PX-9',
    wholeFile: '파일 전체',
    tipData:
      'Quarivent가 이 파일의 데이터에서 잘라냈습니다 ({method}, 신뢰도 {confidence}), {parent}에서 측정. 잠정적입니다 — 플롯이나 대조군과 비교해 검토하세요.',
    tipDataEdited:
      '직접 편집했습니다. 원래는 데이터 기반: {parent}에서 Quarivent가 잘라낸 것({method}, 신뢰도 {confidence})이며, 그 절단은 더 이상 이 게이트를 나타내지 않습니다.',
    tipModel: '{population}에 대해 PX-9가 제안했으며 이후 편집되지 않았습니다.',
    tipModelEdited: '직접 편집했습니다. 원래 {population}에 대해 PX-9가 제안한 것입니다.',
    undo: '게이트 변경 실행 취소',
    redo: '게이트 변경 다시 실행'
  },
  gml: {
    filter: 'Gating-ML 2.0',
    mismatch:
      '내보내지 않음: 이 파일의 보정 행렬에 파일에 없는 채널이 있어, 보정된 값과 게이트가 놓인 공간이 정의되지 않습니다. 행렬을 고치거나 보정을 끈 다음 다시 내보내세요.',
    wrote: { one: '게이트 {count}개를 저장했습니다.', other: '게이트 {count}개를 저장했습니다.' },
    wroteOmitted: {
      one: '게이트 {count}개를 저장했습니다. Gating-ML로 표현할 수 없음: {omitted}',
      other: '게이트 {count}개를 저장했습니다. Gating-ML로 표현할 수 없음: {omitted}'
    },
    imported: { one: '게이트 {count}개를 가져왔습니다.', other: '게이트 {count}개를 가져왔습니다.' },
    importedSome: {
      one: '게이트 {count}개 중 {imported}개를 가져왔습니다. 건너뜀:\n{skipped}',
      other: '게이트 {count}개 중 {imported}개를 가져왔습니다. 건너뜀:\n{skipped}'
    },
    importTitle: 'Gating-ML 가져오기',
    switched: '이제 이 파일은 게이트가 그려진 보정인 {space}(으)로 카운트됩니다.',
    markerBindings: '일치하는 채널 이름($PnN)이 없어 마커($PnS)로 맞췄습니다: {bindings}',
    binding: '{marker} → {channel} ({gate})',
    skippedItem: '{name}: {reason}',
    switchTitle: 'Gating-ML 보정',
    switchQuestion:
      '이 게이트들은 {target}에서 그려졌습니다. 이 파일은 현재 {current}(으)로 카운트됩니다. 그려진 것과 다른 보정으로 카운트한 게이트는 다른 집단을 카운트합니다. 이 파일을 {target}(으)로 전환하고 게이트를 가져올까요?',
    switchAndImport: '전환 후 가져오기',
    cancelled: '아무것도 가져오지 않았습니다. 게이트는 {space}에서 그려졌으며, 이 파일은 현재 보정을 유지합니다.',
    switchFailed: '아무것도 가져오지 않았습니다: 이 파일에 {space}을(를) 적용할 수 없습니다.',
    space: {
      uncompensated: '보정하지 않은 값',
      acquisition: '파일 자체의 획득 보정',
      matrix: 'Gating-ML 파일의 스필오버 행렬 {id}',
      other: '자체 행렬이 아닌 보정 행렬'
    },
    reason: {
      unknownChannel: '이 파일에는 {channel}(이)라는 채널이 없습니다',
      ambiguousMarker: '{channel}(이)라는 채널이 없고, 그것을 마커($PnS)로 가진 채널이 둘 이상입니다: {channels}',
      ambiguousChannel: '이 파일에는 {channel}(이)라는 채널이 여러 개 있어 게이트가 어느 채널에 그려졌는지 알 수 없습니다',
      transformed:
        '좌표가 변환된 스케일 위에 있어 아직 채널 값으로 바꿀 수 없습니다. 그대로 가져오면 게이트가 잘못된 위치에 놓입니다',
      notAChannel: '차원이 FCS 채널을 가리키지 않습니다 (비율 같은 파생 차원은 지원되지 않음)',
      dimensionCount: '이 게이트 유형이 여기서 지원하지 않는 차원 수입니다 ({dimensions})',
      malformedGeometry: '모양이 불완전하거나 잘못되었습니다',
      boolean: '불리언 게이트는 다른 게이트를 ID로 참조하는데, 이 가져오기는 아직 그것을 해석하지 않습니다',
      quadrant: 'Gating-ML 사분면 게이트(하나의 구분점 주위의 네 사분면)는 여기서 단일 게이트에 대응하지 않습니다',
      unknownMatrix: '보정이 Gating-ML 파일에 정의되지 않은 스필오버 행렬 {matrix}을(를) 참조합니다',
      matrixNotApplicable:
        '스필오버 행렬 {matrix}(으)로 그려졌지만 여기서는 적용할 수 없습니다: 정방 행렬이 아니거나(스펙트럼 언믹싱처럼), 불완전하거나, 역행렬을 구할 수 없습니다',
      matrixChannelMissing: '스필오버 행렬 {matrix}(으)로 그려졌는데, 그 행렬은 채널 {channel}을(를) 사용하며 이 파일에는 그 채널이 없습니다',
      acquisitionUnusable: '이 파일 자체의 획득 행렬로 보정한 값 위에 그려졌는데, 그 행렬은 역행렬을 구할 수 없습니다',
      mixedCompensation: '차원마다 다른 보정이 선언되어 있어, 그려진 대로 카운트할 단일 보정이 없습니다',
      otherSpace: '{declared}에서 그려졌지만 이 게이트들은 {chosen}(으)로 카운트됩니다. 한 파일은 한 번에 하나의 보정으로 카운트됩니다',
      parentSkipped: '부모 게이트 {parent}을(를) 가져오지 않았습니다',
      parentSkippedBecause: '부모 게이트 {parent}을(를) 가져오지 않았습니다: {because}',
      nested: 'Gating-ML 게이트를 읽는 문서 최상위가 아니라 <{within}> 안에 있습니다',
      parentMissing: '부모 게이트 {parent}이(가) Gating-ML 파일에 없습니다',
      parentCycle: '부모 게이트가 순환을 이룹니다'
    }
  },
  labels: {
    button: '레이블 가져오기',
    buttonTitle: 'FlowSOM, Phenograph 또는 직접 만든 스크립트의 세포별 레이블을 집단으로 만듭니다',
    title: '레이블에서 집단 가져오기',
    intro:
      '세포마다 레이블이 하나씩, 이 FCS 파일의 이벤트와 같은 순서로 들어 있는 파일입니다 — FlowSOM, Phenograph 또는 직접 만든 스크립트. 서로 다른 레이블마다 하나의 집단이 됩니다.',
    choose: '파일 선택…',
    filter: '레이블',
    header: '첫 행은 열 이름',
    rowsOne: '{rows}행 · {delimiter} 구분',
    rows: '{rows}행 · {delimiter} 구분',
    mismatch:
      '이 파일은 {rows}행인데 FCS 파일의 이벤트는 {events}개입니다. 레이블은 위치로 이벤트에 대응되므로, 이것은 이 파일의 레이블이 아닙니다.',
    oneOff: '차이가 정확히 한 행입니다 — 위의 헤더 설정을 바꿔 보세요.',
    which: '어느 열에 레이블이 있나요?',
    distinct: '· 처음 {n}행에서 {distinct}가지',
    repeatHint: '레이블 열은 값이 반복됩니다 — 많은 행에 비해 값의 종류가 적습니다. 행마다 다른 값은 이벤트 ID입니다.',
    create: '집단 만들기',
    working: '처리 중…'
  },
  toolbar: {
    autoTitle: '클러스터링으로 자동 게이팅',
    autoButton: '자동',
    autoHeading: '자동 게이팅',
    algorithms: {
      label: '클러스터링 알고리즘',
      kmeans: 'k-means',
      kmeansTitle: 'k-means 클러스터링',
      dbscan: 'DBSCAN',
      dbscanTitle: '밀도 기반 클러스터링 (DBSCAN)',
      gmm: 'GMM',
      gmmTitle: '가우스 혼합 모델 (GMM)'
    },
    clustersK: '클러스터 수 (k)',
    epsilon: '엡실론 (이웃 반경)',
    minSamples: '클러스터당 최소 샘플 수',
    noiseHint: '노이즈 점(어떤 클러스터에도 속하지 않는 점)은 게이트에서 제외됩니다',
    warningLabel: '경고:',
    noiseWarning: '이벤트 {count}개({percent}%)가 노이즈로 분류되어 게이트에서 제외되었습니다.',
    components: '성분 수',
    gmmHint: 'EM 알고리즘으로 가우스 분포를 맞춥니다. 정규 분포하는 집단에 가장 적합합니다.',
    run: '자동 게이팅 실행',
    computing: '계산 중...',
    autoGateFailed: '자동 게이팅 실패: {error}',
    elbow: '최적 k 찾기 (엘보 방법)',
    bic: '최적 k 찾기 (BIC)',
    analyzing: '분석 중...',
    suggested: '추천: {k}',
    elbowFailed: '클러스터 수를 추천할 수 없습니다: {error}',
    bicFailed: '성분 수를 추천할 수 없습니다: {error}'
  },
  cluster: {
    button: '클러스터…',
    buttonTitle: '세포를 전체 마커 프로필로 묶고 각 묶음을 집단으로 만듭니다',
    title: '클러스터로 집단 만들기',
    intro:
      '두 채널의 영역이 아니라 전체 마커 프로필로 한 번에 세포를 묶습니다. 각 묶음은 다른 집단처럼 카운트하고, 중첩하고, 결합할 수 있는 집단이 됩니다.',
    parameters: '파라미터 ({total}개 중 {selected}개)',
    markersOnly: '마커만',
    all: '전체',
    standardised: '클러스터링 전에 파라미터를 표준화하므로, 밝은 채널이 크기만으로 지배하지 않습니다.',
    method: '방법',
    kmeans: 'k-means',
    gmm: '가우스 혼합',
    gmmNote:
      '가우스 혼합은 길쭉한 클러스터도 다루지만 훨씬 느립니다 — k-means가 1초도 안 걸리는 100,000개 이벤트에서 약 20초가 걸립니다.',
    clusters: '클러스터 수',
    seed: '시드',
    sameSeed: '같은 시드와 설정은 항상 같은 집단을 만듭니다.',
    everyEvent:
      '{total}개 이벤트 모두가 할당되므로 백분율은 파일 전체 기준입니다. 속도를 위해 방법은 그 일부 샘플에 맞춥니다.',
    create: '집단 만들기',
    running: '클러스터링 중…'
  },
  exportFailed: '{what}에 실패했습니다.\n\n{detail}',
  unknownError: '알 수 없는 오류입니다.'
};
