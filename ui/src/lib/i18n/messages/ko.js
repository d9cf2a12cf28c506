import conversationExportTexts from '$lib/copilot/messages/export.ko.js';
import gating from '$lib/gates/messages/ko.js';
import embedding from '$lib/embedding/messages/ko.js';
import plotTexts from '$lib/figures/messages/ko.js';
import plotDrawingTexts from '$lib/plots/messages/ko.js';
import proliferationTexts from '$lib/proliferation/messages/ko.js';
import graphTexts from '$lib/graph/messages/ko.js';
import statsTexts from '$lib/stats/messages/ko.js';
import workspaceFiles from '$lib/workspace/messages/ko.js';
import startTexts from '$lib/start/messages/ko.js';
import correlationTexts from '$lib/correlation/messages/ko.js';
import doseResponseTexts from '$lib/doseResponse/messages/ko.js';
import aiTexts from '$lib/ai/messages/ko.js';
import px9Texts from '$lib/px9/messages/ko.js';
import copilotTexts from '$lib/copilot/messages/ko.js';
import tutorTexts from '$lib/tutor/messages/ko.js';
import aiPanelsTexts from '$lib/aiPanels/messages/ko.js';
import paletteTexts from '$lib/palette/messages/ko.js';

export default {
  ...conversationExportTexts,
  app: {
    export: statsTexts.appExport,
    name: 'Quarivent FCS',
    description: 'Quarivent FCS - 전문 유세포 분석',
    unsaved: {
      title: '저장하지 않은 변경 사항',
      message: '저장하지 않은 변경 사항이 있습니다. 어떻게 할까요?',
      save: '저장',
      dontSave: '저장 안 함',
      cancel: '취소',
      beforeUpdate: '업데이트를 설치하면 Quarivent FCS가 닫힙니다. 먼저 작업을 저장할까요?'
    }
  },
  common: {
    ok: '확인',
    cancel: '취소',
    close: '닫기',
    save: '저장',
    dontSave: '저장 안 함',
    yes: '예',
    no: '아니요',
    copy: '복사',
    copied: '복사됨',
    clear: '지우기',
    dismiss: '닫기',
    export: '내보내기'
  },
  menu: {
    file: '파일',
    view: '보기',
    help: '도움말',
    preferences: '환경설정…',
    quit: '종료',
    darkTheme: '어두운 테마',
    lightTheme: '밝은 테마',
    showStatistics: '통계 패널 표시',
    hideStatistics: '통계 패널 숨기기',
    checkForUpdates: '업데이트 확인',
    version: '버전 {version}'
  },
  sidebar: {
    label: '파일 및 게이트',
    files: '파일',
    gates: '게이트',
    noFiles: '열린 파일 없음',
    noGates: '정의된 게이트 없음',
    fileCount: { zero: '파일 없음', one: '파일 {count}개', other: '파일 {count}개' },
    gateCount: { zero: '게이트 없음', one: '게이트 {count}개', other: '게이트 {count}개' }
  },
  plots: {
    area: '플롯',
    empty: 'FCS 파일을 열면 이벤트를 플롯합니다.',
    ...plotTexts,
    ...plotDrawingTexts
  },
  stats: {
    ...statsTexts.stats,
    title: '통계',
    collapse: '통계 패널 접기',
    expand: '통계 패널 펼치기',
    resetHeight: '높이 초기화',
    resetHeightTip: '패널 높이 초기화',
    resize: '통계 패널 크기 조정',
    empty: '파일을 열고 게이트를 그리면 여기에 통계가 표시됩니다.'
  },
  preferences: {
    title: '환경설정',
    language: '언어',
    systemLanguage: '시스템 언어 ({language})',
    useSystemLanguage: '시스템 언어 사용',
    theme: '테마',
    themeDark: '어둡게',
    themeLight: '밝게',
    themeSystem: '시스템',
    plots: '플롯',
    maxEvents: '도트 플롯당 이벤트 수',
    histogramBins: '히스토그램 구간 수',
    workspace: '작업 공간',
    autoSave: '자동 저장',
    autoSaveOff: '끄기',
    autoSaveSeconds: { one: '{count}초마다', other: '{count}초마다' },
    export: '그림 내보내기',
    dpi: '해상도',
    dpi72: '72 DPI (화면)',
    dpi150: '150 DPI (초안)',
    dpi300: '300 DPI (인쇄)',
    background: '배경',
    backgroundTransparent: '투명',
    backgroundWhite: '흰색',
    backgroundBlack: '검은색',
    updates: '업데이트',
    autoCheckUpdates: '자동으로 업데이트 확인',
    resetDefaults: '기본값으로 복원'
  },
  language: {
    availableIn: '이제 Quarivent FCS를 {language}(으)로 사용할 수 있습니다.',
    changeAnyTime: '언어는 환경설정에서 언제든지 바꿀 수 있습니다.',
    keepEnglish: '영어 유지',
    switchTo: '{language}(으)로 전환'
  },
  update: {
    downloading: '{version} 다운로드 중',
    downloadingKeepWorking: '다운로드 중… — 계속 작업할 수 있습니다.',
    percentKeepWorking: '{percent}% — 계속 작업할 수 있습니다.',
    upToDateTitle: '최신 버전입니다',
    upToDateBody: '더 새로운 버전이 없습니다.',
    checkFailedTitle: '업데이트를 확인할 수 없습니다',
    downloadFailedTitle: '업데이트를 다운로드할 수 없습니다',
    installFailedTitle: '업데이트를 설치할 수 없습니다',
    offlineHint: '인터넷에 연결되지 않은 컴퓨터에서는 정상적인 동작입니다.',
    installFailedHint: '아무것도 변경되지 않았습니다. 업데이트 확인에서 다시 시도할 수 있습니다.',
    installingTitle: '{version} 설치 중',
    installingBody: '설치 프로그램이 끝나면 Quarivent FCS가 닫히고 다시 시작됩니다.',
    readyTitle: '버전 {version}을(를) 설치할 준비가 되었습니다',
    readyBody:
      '다운로드와 검증이 끝났지만 아직 아무것도 설치되지 않았습니다. 설치하면 Quarivent FCS가 닫히고 다시 시작됩니다 — 먼저 저장하지 않은 작업을 저장하라는 메시지가 표시됩니다.',
    availableTitle: '버전 {version}을(를) 사용할 수 있습니다',
    availableBody:
      '업데이트는 Quarivent가 서명하며 설치 전에 검증됩니다. 백그라운드에서 다운로드되며, 설치 시점은 직접 선택합니다.',
    later: '나중에',
    installAndRestart: '설치 후 다시 시작',
    notNow: '나중에 하기',
    download: '다운로드'
  },
  dialog: {
    prompt: '값을 입력하세요'
  },
  workspace: {
    toolbar: statsTexts.toolbar,
    ...workspaceFiles,
    open: {
      menu: 'FCS 파일 열기…',
      title: 'FCS 파일 열기',
      progress: '{name} 여는 중 ({current}/{total})'
    },
    fileList: {
      empty: '열린 파일 없음',
      deleteGroupTip: '그룹 삭제',
      dragHere: '샘플을 여기로 끌어오세요',
      newGroupButton: '+ 새 그룹',
      newGroup: { title: '새 그룹', label: '그룹 이름', placeholder: '예: Day 0 대조군', create: '만들기' },
      selected: '{count}개 선택됨',
      selectAll: '전체',
      selectAllTip: '모두 선택',
      selectNone: '없음',
      selectNoneTip: '선택 해제',
      applyGates: '게이트 적용',
      applyGatesTip: '선택한 파일에서 모든 게이트 계산',
      applyingGates: '적용 중…',
      applyComp: '보정 적용',
      applyCompTip: '활성 파일의 보정 행렬을 선택한 파일에 적용하고 해당 파일의 보정을 켭니다',
      applyCompSkipped: '{files}에는 적용되지 않음: 행렬에 해당 파일에 없는 채널이 있습니다.',
      close: '닫기',
      closeTip: '선택한 파일 닫기',
      cancelBatchTip: '일괄 작업 취소',
      cancelling: '취소 중…',
      confirmCloseTitle: '파일 닫기',
      confirmClose: { one: '선택한 파일 {count}개를 닫을까요?', other: '선택한 파일 {count}개를 닫을까요?' },
      dropToUngroup: '여기에 놓으면 그룹 해제',
      menu: {
        moveToGroup: '그룹으로 이동',
        noGroups: '아직 그룹이 없습니다',
        newGroup: '+ 새 그룹…',
        removeFromGroup: '그룹에서 제거'
      }
    },
    fileItem: {
      renameTip: '두 번 클릭하여 이름 변경',
      events: { one: '이벤트 {n}개', other: '이벤트 {n}개' },
      closeTip: '파일 닫기',
      compOn: '보정',
      compOnTip: '이 파일은 보정이 켜져 있습니다: 플롯, 카운트, 통계, 내보내기에 해당 행렬이 사용됩니다.',
      compEdited: '보정*',
      compEditedTip:
        '이 파일은 보정이 켜져 있으며, 획득 시의 자체 행렬이 아닌 행렬을 사용합니다: 편집, 가져오기, 계산 또는 다른 파일에서 적용한 행렬입니다.',
      compMismatch: '보정 ⚠',
      compMismatchTip:
        '이 파일은 보정이 켜져 있지만 행렬에 파일에 없는 채널이 있어 카운트와 통계를 계산할 수 없습니다. 이 파일의 보정을 끄거나 맞는 행렬을 적용하세요.',
      compUnreadable: '보정 없음',
      compUnreadableTip: '파일의 스필오버 행렬을 읽을 수 없습니다: {reason}. 보정이 적용되지 않았습니다.'
    },
    fileWarnings: {
      reason: {
        badChannelCount: '채널 수 “{value}”이(가) 정수가 아닙니다',
        wrongEntryCount: '{n}개 채널로 선언되어 {expected}개 항목이 필요하지만 {actual}개입니다',
        nonNumeric: '계수 “{value}”이(가) 숫자가 아닙니다',
        unknownChannel: '채널 “{channel}”은(는) 이 파일의 파라미터가 아닙니다',
        duplicateChannel: '채널 “{channel}”이(가) 두 번 나열되어 있습니다',
        legacyComp: '지원되지 않는 구형 $COMP 키워드에만 저장되어 있습니다'
      },
      spilloverUnreadableFallback: '이 파일의 스필오버 행렬({keyword})을 읽을 수 없습니다: {reason}. 대신 {other}을(를) 사용합니다.',
      spilloverUnreadable: '이 파일의 스필오버 행렬({keyword})을 읽을 수 없습니다: {reason}. 보정이 적용되지 않았습니다.',
      legacyComp:
        '이 파일은 보정을 지원되지 않는 구형 $COMP 키워드에만 저장합니다. 보정이 적용되지 않았습니다.',
      keywordsDefaulted: '이 파일의 일부 파라미터 키워드가 없거나 읽을 수 없어 기본값을 사용했습니다: {entries}.',
      keywordMissing: '파라미터 {parameter} ({name}): {keyword}이(가) 없어 {used} 사용',
      keywordUnreadable: '파라미터 {parameter} ({name}): {keyword} “{value}”을(를) 읽을 수 없어 {used} 사용',
      multipleDataSets: '이 파일의 데이터 세트 수: {count}. 첫 번째만 읽고 나머지는 제외합니다.',
      nextDataUnreadable: '데이터 세트 {dataSet}의 $NEXTDATA 키워드(“{value}”)가 정수가 아니어서 다음 데이터 세트를 찾을 수 없습니다. 첫 번째 데이터 세트만 읽습니다.',
      nextDataPastEnd: '데이터 세트 {dataSet}의 $NEXTDATA 키워드(“{value}”)가 파일 끝({size}바이트)을 넘어선 위치를 가리켜 다음 데이터 세트를 찾을 수 없습니다. 첫 번째 데이터 세트만 읽습니다.',
      nextDataInside: '데이터 세트 {dataSet}의 $NEXTDATA 키워드(“{value}”)가 같은 데이터 세트 안쪽을 다시 가리켜 다음 데이터 세트를 찾을 수 없습니다. 첫 번째 데이터 세트만 읽습니다.',
      nextDataNoDataSet: '데이터 세트 {dataSet}의 $NEXTDATA 키워드(“{value}”)가 가리키는 바이트 {offset}에서 데이터 세트를 읽을 수 없어 다음 데이터 세트를 찾을 수 없습니다. 첫 번째 데이터 세트만 읽습니다.'
    },
    fileInfo: {
      file: '파일:',
      events: '이벤트:',
      parameters: '파라미터:',
      edit: '편집',
      editTip: '파라미터 이름 편집',
      keywords: '키워드',
      keywordsTip: 'FCS 키워드/메타데이터 보기',
      compensation: '보정:',
      compOn: '켜짐',
      compOff: '꺼짐',
      sample: '샘플:'
    },
    parameterEditor: {
      title: '파라미터 이름 편집',
      template: '템플릿: {name}',
      applyTemplate: '템플릿 적용…',
      saveAsTemplate: '템플릿으로 저장',
      templateName: '템플릿 이름',
      clearAll: '모두 지우기',
      index: '#',
      detector: '검출기 ($PnN)',
      marker: '마커 ($PnS)',
      displayName: '표시 이름',
      applyChanges: '변경 사항 적용'
    },
    metadata: {
      title: 'FCS 키워드',
      loading: '키워드 불러오는 중…',
      count: { one: '키워드 {count}개', other: '키워드 {count}개' },
      filterPlaceholder: '키워드 필터…',
      keyword: '키워드',
      value: '값',
      showing: '{total}개 중 {shown}개 표시',
      noMatch: '"{filter}"와(과) 일치하는 키워드가 없습니다'
    }
  },
  compensation: {
    panel: { title: '보정', show: '보정', showTip: '보정 패널 표시 또는 숨기기' },
    fileFilters: { fcs: 'FCS 파일', matrix: '보정 행렬', all: '모든 파일' },
    matrix: {
      on: '보정 켜짐',
      off: '보정 꺼짐',
      toggleTitle: '보정 전환',
      singularTitle: '행렬이 특이 행렬입니다 (역행렬 없음)',
      singular: '특이 행렬',
      sliders: '슬라이더',
      slidersTitle: '미세 조정용 슬라이더 보기 전환',
      auto: '자동',
      autoTitle: '단일 염색 대조군으로 계산',
      export: '내보내기',
      exportTitle: '보정 행렬을 CSV로 내보내기',
      import: '가져오기',
      importTitle: 'CSV에서 보정 행렬 가져오기',
      reset: '초기화',
      resetTitle: '단위 행렬로 초기화 (보정 없음)',
      diagonalTitle: '대각 성분 (항상 1.0)',
      cellTitle: '스필오버 {from} → {to}: 클릭하여 편집',
      loading: '보정 행렬 불러오는 중...',
      noMatrix: '이 파일에 보정 행렬이 없습니다.',
      calculateFromControls: '대조군으로 계산',
      importFromFile: '파일에서 가져오기',
      size: '{n}×{n}'
    },
    applyAll: {
      button: '열린 모든 파일에 적용',
      title: '이 파일의 현재 행렬을 보정을 켠 상태로, 채널이 맞는 열린 모든 파일에 복사',
      changed: '적용됨: {files}.',
      skipped: '건너뜀, 행렬에 다음 파일에 없는 채널이 있습니다: {files}.'
    },
    auto: {
      title: '자동 보정',
      modeSingleStain: '단일 염색',
      modeFmo: 'FMO 대조군',
      singleStainControls: '단일 염색 대조군',
      addControls: '+ 대조군 추가',
      singleStainEmpty: '형광색소마다 하나씩 단일 염색 대조군 FCS 파일을 추가하세요',
      unstained: '비염색 대조군 (선택 사항)',
      addUnstained: '+ 비염색 대조군 추가',
      positivePercent: '양성 % (상위)',
      negativePercent: '음성 % (하위)',
      calculating: '계산 중...',
      calculateSpillover: '스필오버 행렬 계산',
      computedMatrix: '계산된 스필오버 행렬',
      diagnostics: '진단',
      columns: {
        channel: '채널',
        pos: '양성',
        neg: '음성',
        posMfi: '양성 MFI',
        negMfi: '음성 MFI',
        stainIndex: '염색 지수',
        median: '중앙값',
        spread: '퍼짐 (rSD)',
        gateBoundary: '게이트 경계',
        quality: '품질'
      },
      applyToWorkspace: '작업 공간에 적용',
      discard: '버리기',
      fmoFiles: 'FMO 대조군 파일',
      addFmo: '+ FMO 대조군 추가',
      fmoHint: '각 FMO 튜브에는 하나를 제외한 모든 형광색소가 들어 있습니다. 파일마다 빠진 채널을 선택하세요.',
      fmoEmpty: '빠진 형광색소마다 하나씩 FMO 대조군 FCS 파일을 추가하세요',
      missing: '빠짐:',
      calculateFmo: 'FMO 임계값 계산',
      fmoResults: 'FMO 임계값 결과',
      quality: { tight: '좁음', moderate: '보통', wide: '넓음' },
      clearResults: '결과 지우기',
      remove: '제거'
    }
  },
  analysis: { ...statsTexts.analysis, graph: graphTexts.graph },
  errors: {
    unknown: '알 수 없는 오류입니다.',
    command: {
      invalidArgs: '명령 `{command}`의 인수 `{key}`이(가) 잘못되었습니다: {reason}',
      notFound: '명령 {command}을(를) 찾을 수 없습니다'
    },
    workspace: {
      loadFailed: '작업 공간을 불러오지 못했습니다: {detail}',
      writeTempFailed: '임시 작업 공간 파일을 쓰지 못했습니다: {detail}',
      finalizeFailed: '작업 공간 저장을 완료하지 못했습니다: {detail}'
    },
    file: {
      outputNotAbsolute: '출력 경로는 절대 경로여야 합니다: {path}',
      parentMissing: '상위 디렉터리가 없습니다: {path}',
      outputIsSource: '출력 경로가 내보내는 FCS 파일입니다: {path}. 다른 파일 이름을 선택하세요',
      createFailed: '파일을 만들지 못했습니다: {detail}',
      writeFailed: '쓰지 못했습니다: {detail}',
      writeCsvFailed: 'CSV를 쓰지 못했습니다: {detail}',
      templateExtension: '게이트 템플릿은 .{ext} 확장자를 사용합니다: {path}',
      templateTooLarge: '{path}은(는) 게이트 템플릿이라기에는 너무 큽니다.',
      couldNotRead: '{path}을(를) 읽을 수 없습니다: {detail}',
      couldNotWrite: '{path}에 쓸 수 없습니다: {detail}'
    },
    compensation: {
      autoFailed: '자동 보정에 실패했습니다: {reason}',
      noSingleStain: '단일 염색 대조군이 제공되지 않았습니다',
      noDetectors: '검출기 채널이 지정되지 않았습니다',
      noFmo: 'FMO 대조군이 제공되지 않았습니다',
      fmoFailed: 'FMO 임계값 계산에 실패했습니다: {reason}'
    },
    gatingml: {
      version15: '이 문서는 Gating-ML 1.5 문서이므로 읽을 수 없습니다. Gating-ML 2.0 문서만 읽습니다.'
    }
  },
  proliferation: proliferationTexts,
  embedding,
  gating,
  ...startTexts,
  ...correlationTexts,
  ...doseResponseTexts,
  ...aiTexts,
  ...px9Texts,
  copilot: { ...aiTexts.copilot, ...copilotTexts },
  tutor: tutorTexts,
  aiPanels: aiPanelsTexts,
  palette: paletteTexts
};
