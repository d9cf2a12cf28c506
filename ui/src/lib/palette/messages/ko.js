// Texts of the command palette (Korean).
export default {
  title: '명령',
  placeholder: '명령 입력…',
  empty: '일치하는 명령 없음',
  entries: {
    toggleCopilot: 'Copilot 전환',
    tutorMode: 'Copilot: 튜터 모드',
    openTutor: '유세포 분석 튜터 열기',
    quiz: '유세포 분석 퀴즈',
    generateReport: 'AI 보고서 생성',
    dataCheck: '데이터 품질 검사',
    batchInsights: '일괄 인사이트'
  }
};
