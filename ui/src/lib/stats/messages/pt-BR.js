// Textos do painel de estatísticas, da análise em lote e da exportação de eventos (português do Brasil).
export default {
  stats: {
    rows: { one: '{count} linha', other: '{count} linhas' },
    updating: 'Atualizando…',
    scope: {
      thisFile: 'Este arquivo',
      thisFileTip: 'Estatísticas apenas do arquivo ativo',
      allFiles: 'Todos os {count} arquivos',
      allFilesTip: 'Todos os arquivos abertos, para comparar populações entre amostras'
    },
    populationStat: { count: 'Contagem', percent_of_total: '% Total', percent_of_parent: '% Pai' },
    parameterStat: {
      mean: 'Média',
      median: 'Mediana',
      geometric_mean: 'Média geo.',
      std_dev: 'DP',
      cv: 'CV',
      robust_cv: 'rCV',
      min: 'Mín',
      max: 'Máx'
    },
    table: {
      file: 'Arquivo',
      sortFilesTip: 'Ordenar amostras por nome',
      population: 'População',
      sortPopulationsTip: 'Ordenar populações por nome dentro de cada pai',
      sortStatTip: 'Ordenar por esta estatística dentro de cada pai',
      removeColumnTip: 'Remover esta coluna',
      removeColumnAria: 'Remover a coluna {column}',
      noGates: 'Nenhum gate definido. Desenhe um gate para ver estatísticas.',
      notCounted: 'não contado',
      addStatsHint: 'Adicione estatísticas de MFI e dispersão com {button} — vários parâmetros podem ser mostrados lado a lado.',
      regionLabel: 'Estatísticas das populações',
      geoMeanCoverageLow:
        'Calculada com apenas {used} de {total} valores: {excluded}% são zero ou negativos e ficam de fora, então isto descreve a parte positiva da população, não ela toda.',
      geoMeanCoverage: 'Média geométrica de {used} de {total} valores: só valores positivos têm logaritmo.'
    },
    copy: {
      tip: 'Copiar como TSV — as linhas selecionadas, ou a tabela inteira se nada estiver selecionado',
      copyRows: 'Copiar {count}'
    },
    addStat: {
      button: '+ Estatística',
      tip: 'Adicionar colunas de estatísticas',
      population: 'População',
      statistic: 'Estatística',
      parameters: 'Parâmetros',
      filterParameters: 'Filtrar parâmetros…',
      noMatchingParameter: 'Nenhum parâmetro correspondente.',
      addColumns: { zero: 'Adicionar colunas', one: 'Adicionar {count} coluna', other: 'Adicionar {count} colunas' },
      clearParameterColumns: 'Limpar colunas de parâmetros'
    },
    exportMenu: {
      heading: 'Exportar {scope}',
      currentFile: 'arquivo atual',
      filesScope: { one: '{count} arquivo', other: '{count} arquivos' },
      table: 'Esta tabela',
      tableHint: 'Uma linha por população, colunas como mostradas',
      allParameters: 'Todos os parâmetros',
      allParametersHint: 'Todos os parâmetros, uma linha cada — para varreduras de marcadores'
    },
    errors: {
      ancestorNotCounted: '“{parent}” não pode ser contado, nem as populações dentro dele.',
      noStatistics: 'Não foi possível calcular estatísticas para os arquivos abertos.',
      clipboard: 'Não foi possível gravar na área de transferência.',
      nothingToExport: 'Nenhum arquivo aberto ou nenhum gate definido',
      partialExport: '{exported} de {total} arquivos exportados. Sem estatísticas para: {skipped}.'
    }
  },
  analysis: {
    close: 'Fechar',
    cancel: 'Cancelar',
    stat: {
      count: 'Contagem',
      percentOfTotal: '% do total',
      percentOfParent: '% do pai',
      mean: 'Média',
      median: 'Mediana',
      geoMean: 'Média geo.',
      stdDev: 'DP',
      cvPercent: 'CV%'
    },
    batch: {
      title: 'Análise em lote',
      matrixSize: '{files} × {gates}',
      files: { one: '{count} arquivo', other: '{count} arquivos' },
      gates: { one: '{count} gate', other: '{count} gates' },
      metric: 'Métrica:',
      parameter: 'Parâmetro:',
      refresh: 'Atualizar',
      loading: 'Carregando…',
      exportMatrix: 'Exportar matriz',
      exportMatrixTip: 'Salvar a tabela acima (a estatística selecionada) como CSV',
      exportFull: 'Exportar tudo',
      exportFullTip: 'Salvar todas as estatísticas de cada arquivo, gate e parâmetro como CSV',
      exporting: 'Exportando arquivo {current} de {total}…',
      cancelExport: 'Cancelar exportação',
      computing: 'Calculando estatísticas em lote…',
      cancelling: 'Cancelando…',
      fileProgress: 'Arquivo {current} de {total}',
      empty: 'Abra arquivos e defina gates para executar a análise em lote.',
      colFile: 'Arquivo',
      footerMean: 'Média',
      footerSd: 'DP',
      noParameter: 'Este arquivo não tem o canal {param}.'
    },
    exportFailed: { csv: 'Exportação CSV' },
    graph: { errors: { gateNotFound: 'Gate selecionado não encontrado.' } }
  },
  toolbar: {
    undoTip: 'Desfazer (Ctrl+Z)',
    redoTip: 'Refazer (Ctrl+Y)',
    comp: 'Comp',
    allEvents: 'Todos os eventos (CSV)',
    batchExportAll: 'Exportar todos os arquivos',
    exporting: 'Exportando…',
    exported: { one: '{n} evento exportado', other: '{n} eventos exportados' },
    exportFailed: 'A exportação falhou: {error}',
    selectOutputFolder: 'Selecionar a pasta de saída',
    batchExporting: 'Exportando em lote…',
    batchExported: { one: '{n} eventos exportados de {count} arquivo', other: '{n} eventos exportados de {count} arquivos' },
    batchExportFailed: 'A exportação em lote falhou: {error}',
    stats: 'Estat.',
    batch: 'Lote',
    correlation: 'Corr',
    graph: 'Gráfico',
    proliferation: 'Prolif',
    doseResponse: 'Dose-resp',
    ai: 'IA',
    batchAnalysis: 'Análise em lote…',
    exportLabel: 'Exportação de eventos'
  },
  appExport: {
    failed: '{what} falhou.\n\n{detail}',
    unknownError: 'Erro desconhecido.'
  }
};
