// Texts of workspace files: saving, opening, recovery, newer versions and
// missing files (Korean).
export default {
  shape: {
    notObject: 'JSON 객체가 아닙니다',
    noVersion: '올바른 버전 번호가 없습니다',
    noFileList: '파일 목록이 없습니다',
    fileListMalformed: '파일 목록의 형식이 잘못되었습니다',
    activeFileMalformed: '활성 파일의 형식이 잘못되었습니다',
    noGateList: '게이트 목록이 없습니다',
    groupsMalformed: '그룹의 형식이 잘못되었습니다',
    labelSetsMalformed: '레이블 집단의 형식이 잘못되었습니다'
  },
  newerVersion: {
    titleNamed: '이 작업 공간은 더 새로운 버전의 Quarivent FCS({version})로 저장되었습니다.',
    title: '이 작업 공간은 더 새로운 버전의 Quarivent FCS로 저장되었습니다.',
    body: '파일, 게이트, 통계는 정상적으로 열립니다. 이 버전이 모르는 새 버전의 설정은 여기 표시되지 않지만, 파일에 보존되어 새 버전에서 다시 나타납니다.',
    notShown: '이 버전에서 표시되지 않음: {fields}.',
    nothingUnknown: '이 버전은 안에 있는 모든 설정을 알고 있습니다.',
    unknownGates: {
      one: '게이트 {count}개는 이 버전에 없는 종류라 여기서 카운트할 수 없습니다: {names}. 파일에는 보존됩니다.',
      other: '게이트 {count}개는 이 버전에 없는 종류라 여기서 카운트할 수 없습니다: {names}. 파일에는 보존됩니다.'
    },
    updateNow: '지금 업데이트',
    openAnyway: '그래도 열기',
    hint: '새 버전에서 열림',
    hintTip:
      '이 작업 공간은 더 새로운 버전의 Quarivent FCS로 저장되었습니다. 이 버전이 모르는 설정은 보존되며, 저장하면 그대로 다시 기록됩니다.'
  },
  persistence: {
    fileFilter: 'Quarivent 작업 공간',
    saveMenu: '작업 공간 저장',
    loadMenu: '작업 공간 불러오기…',
    recentMenu: '최근 작업 공간',
    clearRecent: '지우기',
    saveTip: '작업 공간 저장 (Ctrl+S)',
    loadTip: '작업 공간 열기 (Ctrl+Shift+O)',
    missingOnSaveTitle: '찾을 수 없는 파일',
    missingOnSaveBody: {
      one: '이 작업 공간의 파일 {count}개를 찾을 수 없습니다: {names}.\n\n지금 저장하면 그 파일이 그룹, 이름, 보정과 함께 작업 공간 파일에서 제거됩니다. 먼저 찾기로 파일을 찾거나, 그래도 저장하세요.',
      other:
        '이 작업 공간의 파일 {count}개를 찾을 수 없습니다: {names}.\n\n지금 저장하면 그 파일들이 그룹, 이름, 보정과 함께 작업 공간 파일에서 제거됩니다. 먼저 찾기로 파일을 찾거나, 그래도 저장하세요.'
    },
    saveAnyway: '그래도 저장',
    saveBeforeOpening: '다른 작업 공간을 열기 전에 현재 작업 공간을 저장할까요?',
    couldNotOpen: '{name}을(를) 열 수 없습니다: {error}',
    notUsable: '사용할 수 있는 작업 공간 파일이 아닙니다: {problem}.',
    recoverTitle: '저장하지 않은 변경 사항을 복구할까요?',
    recoverBody:
      '이 작업 공간에는 자동 저장에서 복구한 {when}의 저장하지 않은 변경 사항이 있습니다.\n\n마지막으로 저장한 버전 대신 복구한 버전을 열까요?',
    restoreTitle: '저장하지 않은 분석을 복원할까요?',
    restoreBody: 'Quarivent FCS가 {when}의 저장하지 않은 작업({files}, {gates})을 남긴 채 종료되었습니다.\n\n복원할까요? 아니요를 선택하면 삭제됩니다.',
    earlierSession: '이전 세션',
    files: { one: '파일 {count}개', other: '파일 {count}개' },
    gates: { one: '게이트 {count}개', other: '게이트 {count}개' },
    unsavedTitle: '저장하지 않은 변경 사항',
    save: '저장',
    dontSave: '저장 안 함',
    labelsNotSaved: '작업 공간은 저장되었지만, 가져온 레이블 집단을 함께 저장할 수 없었습니다.',
    labelFileNotOpen: '{source}: 해당 파일({path})이 열려 있지 않습니다',
    unknownPath: '알 수 없음',
    labelsNotRestored: '가져온 레이블 집단 일부를 복원할 수 없습니다: {problems}',
    gatesKept: '다음 게이트는 읽을 수 없어 표시되지 않습니다. 파일에는 그대로 보존됩니다: {names}',
    axesNotKept: '플롯이 {channels}을(를) 표시했지만 이는 작업 공간에 저장되지 않는 계산 열입니다. 대신 파일의 처음 두 매개변수를 표시합니다. 임베딩을 보려면 UMAP을 다시 실행하세요.',
    filesNotOpened: { one: '파일 {count}개를 열 수 없습니다: {names}', other: '파일 {count}개를 열 수 없습니다: {names}' },
    autoSaveFailed:
      '저장하지 않은 작업의 자동 저장에 실패했습니다({error}). 이제 복구용 사본은 애플리케이션 데이터 폴더에 저장됩니다.',
    autoSaveFallbackFailed: '저장하지 않은 작업의 자동 저장에 실패했습니다({error}). 변경 사항을 유지하려면 작업 공간을 저장하세요.',
    snapshotUnreadable: '자동 복구 사본을 읽을 수 없습니다({error}). 사본은 보존되며 다음 시작 때 다시 제안됩니다.',
    snapshotSetAside: '자동 복구 사본을 사용할 수 없습니다({error}). {path}(으)로 보존했습니다.',
    dismiss: '닫기'
  },
  missingFiles: {
    title: '찾을 수 없는 파일 ({count})',
    dismiss: '닫기',
    locate: '찾기',
    locating: '찾는 중…',
    dialogTitle: '찾을 수 없는 파일 찾기',
    fcsFilter: 'FCS 파일'
  }
};
