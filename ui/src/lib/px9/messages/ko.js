// Texts of the PX-9 card and the AI-guided gating panel (Korean).
export default {
  px9: {
    card: {
      modelName: 'PX-9',
      confident: '확신',
      qualified: '단서 붙은 답변',
      declined: '답변 거절',
      confidentBlurb: '대응 범위 안이며, 이 세포들은 학습 데이터와 비슷합니다.',
      qualifiedBlurb: '사용할 수 있지만, 수치에 의존하기 전에 단서를 읽으세요.',
      declinedBlurb: '이 모델의 대응 범위 밖입니다. 보고된 집단이 없습니다.',
      cells: '세포:',
      distribution: {
        unknown: '평가할 수 없음 — 이 빌드에는 학습 데이터 분포 통계가 없습니다',
        notComparable: '일부만 확인 — 읽을 수 없는 마커가 있습니다',
        partialNote: '(확인할 수 있었던 세포의 {pct}%, 읽지 못한 마커는 포함되지 않음)',
        typical: '학습 데이터에 전형적',
        shifted: '학습 데이터에서 벗어남',
        farOutside: '학습 데이터에서 크게 벗어남',
        note: '(학습 영역 밖 {pct}%, 약 1%가 정상)'
      },
      whyDeclined: '모델이 거절한 이유',
      whatInstead: '대신 할 수 있는 일:',
      callsHeading: '모델 자체의 판정 — 세포 단위, 전체 이벤트 대비 %',
      notMeasurable: '측정 불가 — {step} 단계에 해당하는 세포가 없습니다',
      notAnswered: {
        unusableGate: '응답 없음 — 쓸 수 있는 게이트가 없습니다. 이 파일에서는 모델 자체 검사가 성립하지 않습니다',
        abstain: '응답 없음 — 모델이 이 파일을 거절했습니다'
      },
      pctTitle: '파일 전체 이벤트의 {pct}%',
      cellCount: { one: '세포 {count}개', other: '세포 {count}개' },
      callsNote:
        '이것은 모델의 세포별 판정으로, 이 파일에 얼마나 잘 맞는지 판단하는 데 유용합니다. 보고할 수치는 아래 게이트를 검토하고 적용한 뒤 그 게이트에서 나옵니다 — 모델이 아니라 게이트 형상으로 계산됩니다.',
      stepsProposed: { one: '{count}단계 제안됨', other: '{count}단계 제안됨' },
      stepsReview: '— 게이트 목록에서 검토하세요',
      proposedGates: '제안된 게이트 — 모델 판정의 2D 근사',
      axes: '{x_name} × {y_name}',
      fidelity: '포착 {captured}% · 초과 {extra}%',
      fidelityTitle:
        '모델이 선택한 세포의 {captured}%가 이 다각형 안에 있습니다. 다각형 안의 세포 중 {extra}%는 모델이 선택하지 않은 것입니다.',
      create: '이 게이트 만들기 — 저장 전에 검토',
      createNote: '모델은 제안만 하며 스스로 게이트를 기록하지 않습니다. 여기서 경계를 조정하는 것이 모델을 개선하는 교정 신호가 됩니다.',
      unusable: {
        one: '{names}에 쓸 수 있는 게이트가 없습니다: 그 집단을 두르는 2차원 경계는 모델이 선택한 세포보다 거부한 세포를 더 많이 포함합니다. 집단은 위에 계속 보고됩니다.',
        other:
          '{names}에 쓸 수 있는 게이트가 없습니다: 그 집단들을 두르는 2차원 경계는 모델이 선택한 세포보다 거부한 세포를 더 많이 포함합니다. 집단들은 위에 계속 보고됩니다.'
      },
      notAttempted: '시도 안 함',
      neverTrained: '(학습한 적 없음): {names}',
      detail: '모델 및 패널 상세',
      sample: '샘플:',
      eventCount: { one: '(이벤트 {count}개)', other: '(이벤트 {count}개)' },
      model: '모델:',
      markersRead: '읽은 마커 ({count}):',
      notReadable: '읽을 수 없음 ({count}):',
      notReadableNote: '— 패널에는 있지만 모델의 어휘에는 없음'
    },
    list: {
      heading: '제안 — 아직 게이트 아님',
      stepCount: { one: '{count}단계', other: '{count}단계' },
      decided: '{decided}/{total}',
      scatterCleanup: '산란광 정리 — 플롯에 그리세요',
      cut: '{marker} {direction} · 절단값 {value}',
      cutNoValue: '{marker} {direction}',
      low: '낮음',
      high: '높음',
      captured: '포착 {percent}%',
      nothingSelected: '모델이 선택한 것 없음',
      extraAll: '초과 >99%',
      extra: '초과 {percent}%',
      keeps: '집단의 {percent}% 유지',
      gatedOn: '게이팅 축',
      readsAs: '판정',
      alsoReads: '추가 판정',
      nothingBeyond: '게이트 자체 외에는 없습니다.',
      noRule: '이 선택을 제약하는 마커가 없습니다 — 모델은 이 패널의 어떤 마커로도 이것을 분리하지 않습니다.',
      waitingOn: '{name} 대기 중',
      skipped: '건너뜀',
      undoSkip: '건너뛰기 취소',
      undoSkipTitle: '이 단계와, 이를 기다리던 아래 모든 단계를 되살립니다',
      orphaned: '만들지 않음 — {name}을(를) 건너뛰었습니다',
      preview: '미리 보기',
      stopPreview: '미리 보기 중지',
      previewAxesTitle: '플롯을 이 단계의 축으로 전환',
      previewCutTitle: '이 절단을 플롯에 표시',
      draw: '그리기',
      drawing: '플롯에 그리세요…',
      cancel: '취소',
      useExisting: '“{name}” 사용',
      useExistingTitle: '다른 게이트를 그리는 대신 이 축에 이미 그린 게이트를 사용',
      apply: '적용',
      revise: '수정',
      skip: '건너뛰기',
      strictness: '엄격도',
      allPending: '아직 수락하지 않은 모든 단계',
      strictnessHint: '엄격할수록 모든 단계에서 모델이 가장 확신하는 세포만 남기므로, 더 순수하고 더 작은 집단을 찾습니다.',
      cutStrictness: '절단 엄격도 — 높을수록 엄격하며, 이 아래의 모든 단계를 다시 맞춥니다.',
      level: '{name} p{percentile}',
      Widest: '가장 넓게',
      Inclusive: '넓게',
      Balanced: '균형',
      Strict: '엄격'
    },
    preview: {
      noBoundary: '제안할 경계가 없습니다 — 플롯이 그릴 축에 있습니다',
      insideButMissing: '{population} 안에 경계 표시 — 하지만 {names}이(가) 아직 그려지지 않아 더 넓은 집단입니다',
      insideButMissingMany: '{population} 안에 경계 표시 — 하지만 {names}이(가) 아직 그려지지 않아 더 넓은 집단입니다',
      inside: '{population} 안에 경계 표시',
      allButMissing: '전체 이벤트에 대해 경계 표시 — {names}이(가) 아직 그려지지 않았습니다',
      allButMissingMany: '전체 이벤트에 대해 경계 표시 — {names}이(가) 아직 그려지지 않았습니다',
      all: '전체 이벤트에 대해 경계 표시'
    },
    chain: {
      needsParent: '{label}은(는) 먼저 부모를 적용해야 합니다.',
      noAxes: '{label}에는 이 파일의 축이 없습니다.',
      couldNotCreate: '{label}을(를) 만들 수 없습니다: {error}',
      couldNotRefitStep: '{label}을(를) 다시 맞출 수 없습니다: {error}',
      couldNotRefit: '다시 맞출 수 없습니다: {error}'
    },
    compensation: {
      title: 'PX-9 게이트의 보정',
      useAcquisition:
        'PX-9는 이 게이트들을 이 파일의 획득 보정(내장 행렬)으로 맞췄습니다. 이 파일은 현재 보정되지 않았거나 다른 행렬을 사용하므로, 게이트가 다른 집단을 카운트하게 됩니다. 이 파일을 획득 보정으로 전환하고 게이트를 만들까요?',
      useAcquisitionConfirm: '획득 보정을 사용해 적용',
      useRaw:
        '이 파일에는 사용할 수 있는 획득 행렬이 없어 PX-9가 이 게이트들을 보정하지 않은 데이터에 맞췄습니다. 이 파일은 현재 보정되어 있으므로, 게이트가 다른 집단을 카운트하게 됩니다. 이 파일의 보정을 끄고 게이트를 만들까요?',
      useRawConfirm: '보정을 끄고 적용'
    }
  },
  aiGating: {
    button: 'AI 가이드 게이팅',
    title: 'AI 가이드 게이팅',
    close: '닫기',
    runModel: 'Quarivent 모델로 집단 찾기',
    runModelHint: '자체 학습한 모델 — 로컬에서 실행되고 API 키가 필요 없으며, 답할 수 있는 것과 없는 것을 알려 줍니다.',
    readingCells: { one: '세포 {count}개 읽는 중…', other: '세포 {count}개 읽는 중…' },
    elapsed: '{elapsed}초',
    elapsedOfEstimate: '{elapsed}초 / 약 {estimate}초',
    elapsedOverran: '{elapsed}초 — 예상보다 오래 걸림',
    openFileFirst: '먼저 FCS 파일을 여세요.'
  }
};
