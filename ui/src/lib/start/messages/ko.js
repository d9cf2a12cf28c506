// Texts of the start page and the About dialog (Korean).
export default {
  start: {
    title: 'Quarivent FCS에 오신 것을 환영합니다',
    subtitle: 'FCS 파일이나 저장한 작업 공간을 열어 시작하세요.',
    openFiles: 'FCS 파일 열기…',
    loadWorkspace: '작업 공간 불러오기…',
    drop: '또는 이 창 아무 곳에나 FCS 파일을 놓으세요.',
    recentWorkspaces: '최근 작업 공간',
    recentFiles: '최근 파일',
    noRecentWorkspaces: '아직 연 작업 공간이 없습니다.',
    noRecentFiles: '아직 연 파일이 없습니다.',
    missing: '찾을 수 없음',
    missingHint: '{name}이(가) 더 이상 {folder}에 없습니다.',
    remove: '제거',
    removeNamed: '목록에서 {name} 제거',
    openNamed: '{name} 열기',
    when: '{when}에 열림'
  },
  about: {
    menu: 'Quarivent FCS 정보',
    title: 'Quarivent FCS 정보',
    version: '버전',
    unknownVersion: '알 수 없음',
    built: '빌드',
    commit: '커밋',
    dataFolder: '데이터 폴더',
    dataFolderUnknown: '사용할 수 없음',
    notices: '타사 고지',
    noticesLoading: '고지 불러오는 중…',
    noticesFailed: '타사 고지를 읽을 수 없습니다: {detail}'
  }
};
