// Texts of the Tutor's topic browser and quiz (Korean).
import articles from './articles.ko.js';

export default {
  panel: {
    title: '유세포 분석 튜터',
    categories: '분류',
    allTopics: '모든 주제',
    resultsFor: { one: '"{query}" 검색 결과 {count}개', other: '"{query}" 검색 결과 {count}개' },
    searchPlaceholder: '주제 검색...',
    noTopics: '주제를 찾을 수 없습니다',
    tryDifferent: '다른 검색어를 사용해 보세요',
    back: '주제 목록으로',
    related: '관련 주제',
    askAi: '내 데이터로 설명해 달라고 AI에 요청'
  },
  categories: {
    fundamentals: '기초',
    gating: '게이팅',
    compensation: '보정',
    transforms: '변환',
    markersPanels: '마커와 패널',
    qualityControl: '품질 관리',
    analysis: '분석'
  },
  quiz: {
    title: '유세포 분석 퀴즈',
    score: '점수:',
    noFile: '불러온 파일이 없습니다. 퀴즈를 시작하려면 FCS 파일을 여세요.',
    heading: '지식 테스트',
    intro: '{file}의 실제 데이터를 바탕으로 AI가 만든 퀴즈 문제입니다. 난이도와 주제를 골라 시작하세요.',
    difficulty: '난이도',
    topic: '주제',
    difficulties: { beginner: '초급', intermediate: '중급', advanced: '고급' },
    topics: { general: '일반', gating: '게이팅', compensation: '보정', transforms: '변환', qc: '품질 관리', populations: '집단' },
    generate: '문제 생성',
    resetScore: '점수 초기화',
    configure: '먼저 설정에서 AI 제공자를 설정하세요.',
    generating: '데이터를 분석해 문제를 만드는 중...',
    questionNumber: '문제 {number}',
    showHint: '힌트 보기',
    hintLabel: '힌트:',
    toolCalls: { one: '도구 호출 {count}회 사용', other: '도구 호출 {count}회 사용' },
    yourAnswer: '내 답',
    answerPlaceholder: '여기에 답을 입력하세요...',
    check: '답 확인',
    checkingButton: '확인 중...',
    checking: '답을 평가하는 중...',
    scoreLine: '점수: {correct}/{total}',
    changeSettings: '설정 변경',
    next: '다음 문제',
    errors: {
      noFile: '불러온 파일이 없습니다. 먼저 FCS 파일을 여세요.',
      noProvider: '설정된 AI 제공자가 없습니다.',
      parse: 'AI 응답에서 문제를 읽을 수 없습니다. 다시 시도하세요.'
    }
  },
  articles
};
