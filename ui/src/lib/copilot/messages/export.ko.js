// Texts of the conversation export dialog (Korean).
export default {
  conversationExport: {
    title: '대화 내보내기',
    contains: '.zip 파일에는 다음이 들어 있습니다:',
    conversationJson: '모든 메시지, 인수와 결과가 담긴 각 도구 호출, 제안된 단계와 그 처리 결과, 제공자와 모델, 소요 시간과 토큰 사용량.',
    transcriptMd: '같은 대화를 사람이 읽을 수 있는 형태로.',
    figures: {
      one: '이 대화에서 Copilot이 만든 그림 {count}개.',
      other: '이 대화에서 Copilot이 만든 그림 {count}개.'
    },
    neverIncluded: '절대 포함되지 않음: 이벤트 데이터, API 키 또는 기타 자격 증명.',
    replaceNames: '파일 이름과 폴더 경로를 자리 표시자로 바꾸기',
    replaceHint: '예: {file}, {folder}. 내보내기 전체에서 동일하게 사용됩니다.',
    nothingUploaded: '아무것도 업로드되지 않습니다. 저장할 위치와 보낼 대상은 직접 정합니다.',
    cancel: '취소',
    save: '저장…',
    zipFilter: 'Zip 아카이브',
    failureTitle: '대화 내보내기',
    saved: '대화를 {file}(으)로 저장했습니다.',
    menuEntry: '대화 내보내기…'
  }
};
