// Texts of the statistics panel, batch analysis and event export (Korean).
export default {
  stats: {
    rows: { one: '{count}행', other: '{count}행' },
    updating: '업데이트 중…',
    scope: {
      thisFile: '이 파일',
      thisFileTip: '활성 파일만의 통계',
      allFiles: '파일 {count}개 전체',
      allFilesTip: '열린 모든 파일 (샘플 간 집단 비교 가능)'
    },
    populationStat: { count: '카운트', percent_of_total: '% 전체', percent_of_parent: '% 부모' },
    parameterStat: {
      mean: '평균',
      median: '중앙값',
      geometric_mean: '기하 평균',
      std_dev: 'SD',
      cv: 'CV',
      robust_cv: 'rCV',
      min: '최소',
      max: '최대'
    },
    table: {
      file: '파일',
      sortFilesTip: '샘플을 이름순 정렬',
      population: '집단',
      sortPopulationsTip: '각 부모 안에서 집단을 이름순 정렬',
      sortStatTip: '각 부모 안에서 이 통계량으로 정렬',
      removeColumnTip: '이 열 제거',
      removeColumnAria: '{column} 열 제거',
      noGates: '정의된 게이트가 없습니다. 게이트를 그리면 통계가 표시됩니다.',
      notCounted: '카운트 안 됨',
      addStatsHint: '{button}(으)로 MFI와 퍼짐 통계를 추가하세요 — 여러 파라미터를 나란히 표시할 수 있습니다.',
      regionLabel: '집단 통계',
      geoMeanCoverageLow:
        '값 {total}개 중 {used}개로만 계산: {excluded}%가 0 또는 음수라 제외되었으므로, 집단 전체가 아니라 양성 부분을 나타냅니다.',
      geoMeanCoverage: '값 {total}개 중 {used}개의 기하 평균: 양수 값만 로그를 가질 수 있습니다.'
    },
    copy: {
      tip: 'TSV로 복사 — 선택한 행, 선택이 없으면 표 전체',
      copyRows: '{count}행 복사'
    },
    addStat: {
      button: '+ 통계',
      tip: '통계 열 추가',
      population: '집단',
      statistic: '통계량',
      parameters: '파라미터',
      filterParameters: '파라미터 필터…',
      noMatchingParameter: '일치하는 파라미터가 없습니다.',
      addColumns: { zero: '열 추가', one: '{count}개 열 추가', other: '{count}개 열 추가' },
      clearParameterColumns: '파라미터 열 지우기'
    },
    exportMenu: {
      heading: '{scope} 내보내기',
      currentFile: '현재 파일',
      filesScope: { one: '파일 {count}개', other: '파일 {count}개' },
      table: '이 표',
      tableHint: '집단마다 한 행, 열은 표시된 대로',
      allParameters: '모든 파라미터',
      allParametersHint: '모든 파라미터를 한 행씩 — 마커 일괄 비교용'
    },
    errors: {
      ancestorNotCounted: '“{parent}”을(를) 카운트할 수 없으므로 그 안의 집단도 카운트할 수 없습니다.',
      noStatistics: '열린 파일의 통계를 계산할 수 없습니다.',
      clipboard: '클립보드에 쓸 수 없습니다.',
      nothingToExport: '열린 파일이 없거나 정의된 게이트가 없습니다',
      partialExport: '파일 {total}개 중 {exported}개를 내보냈습니다. 통계 없음: {skipped}.'
    }
  },
  analysis: {
    close: '닫기',
    cancel: '취소',
    stat: {
      count: '카운트',
      percentOfTotal: '전체 대비 %',
      percentOfParent: '부모 대비 %',
      mean: '평균',
      median: '중앙값',
      geoMean: '기하 평균',
      stdDev: '표준편차',
      cvPercent: 'CV%'
    },
    batch: {
      title: '일괄 분석',
      matrixSize: '{files} × {gates}',
      files: { one: '파일 {count}개', other: '파일 {count}개' },
      gates: { one: '게이트 {count}개', other: '게이트 {count}개' },
      metric: '지표:',
      parameter: '파라미터:',
      refresh: '새로 고침',
      loading: '불러오는 중…',
      exportMatrix: '행렬 내보내기',
      exportMatrixTip: '위 표(선택한 통계량)를 CSV로 저장',
      exportFull: '전체 내보내기',
      exportFullTip: '모든 파일, 게이트, 파라미터의 모든 통계를 CSV로 저장',
      exporting: '파일 {total}개 중 {current}번째 내보내는 중…',
      cancelExport: '내보내기 취소',
      computing: '일괄 통계 계산 중…',
      cancelling: '취소 중…',
      fileProgress: '파일 {current}/{total}',
      empty: '파일을 열고 게이트를 정의하면 일괄 분석을 실행할 수 있습니다.',
      colFile: '파일',
      footerMean: '평균',
      footerSd: 'SD',
      noParameter: '이 파일에는 {param} 채널이 없습니다.'
    },
    exportFailed: { csv: 'CSV 내보내기' },
    graph: { errors: { gateNotFound: '선택한 게이트를 찾을 수 없습니다.' } }
  },
  toolbar: {
    undoTip: '실행 취소 (Ctrl+Z)',
    redoTip: '다시 실행 (Ctrl+Y)',
    comp: '보정',
    allEvents: '전체 이벤트 (CSV)',
    batchExportAll: '모든 파일 일괄 내보내기',
    exporting: '내보내는 중…',
    exported: { one: '이벤트 {n}개를 내보냈습니다', other: '이벤트 {n}개를 내보냈습니다' },
    exportFailed: '내보내기 실패: {error}',
    selectOutputFolder: '출력 폴더 선택',
    batchExporting: '일괄 내보내는 중…',
    batchExported: { one: '파일 {count}개에서 이벤트 {n}개를 내보냈습니다', other: '파일 {count}개에서 이벤트 {n}개를 내보냈습니다' },
    batchExportFailed: '일괄 내보내기 실패: {error}',
    stats: '통계',
    batch: '일괄',
    correlation: '상관',
    graph: '그래프',
    proliferation: '증식',
    doseResponse: '용량-반응',
    ai: 'AI',
    batchAnalysis: '일괄 분석…',
    exportLabel: '이벤트 내보내기'
  },
  appExport: {
    failed: '{what}에 실패했습니다.\n\n{detail}',
    unknownError: '알 수 없는 오류입니다.'
  }
};
