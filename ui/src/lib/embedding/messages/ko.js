// Texts of the UMAP dialog (Korean).
export default {
  button: 'UMAP',
  buttonTip: 'UMAP 임베딩을 계산해 이 축에 플롯',
  title: 'UMAP 임베딩',
  parameters: '파라미터 ({total}개 중 {selected}개)',
  markersOnly: '마커만',
  all: '전체',
  scatterNote:
    '산란광과 시간은 기본적으로 제외됩니다: 그것으로 임베딩하면 세포가 크기와 획득 순서대로 배치되어 구조처럼 보이지만 구조가 아닙니다.',
  pickTwo: '파라미터를 2개 이상 고르세요.',
  maxEvents: '최대 이벤트 수',
  neighbours: '이웃 수',
  seed: '시드',
  seedHint:
    '같은 시드와 설정은 항상 같은 그림을 만듭니다. 어떤 구조가 한 레이아웃의 아티팩트가 아닌지 확인할 때만 시드를 바꾸세요.',
  hasEmbedding: '이 파일에는 이미 임베딩이 있습니다. 다시 계산하면 대체됩니다.',
  subsample:
    '이벤트 {total}개 중 {embedded}개가 임베딩됩니다. 나머지는 UMAP 좌표가 없어 플롯에 나타나지 않습니다. 이 때문에 아직 UMAP 축에는 게이트를 그릴 수 없습니다.',
  compute: 'UMAP 계산',
  computing: '계산 중...',
  starting: '시작 중',
  stages: {
    neighbours: '최근접 이웃 찾는 중',
    graph: '이웃 그래프 만드는 중',
    layout: '임베딩 배치 중'
  }
};
