// Textos do painel de estatísticas, da análise em lote e da exportação de eventos (português europeu).
export default {
  stats: {
    rows: { one: '{count} linha', other: '{count} linhas' },
    updating: 'A atualizar…',
    scope: {
      thisFile: 'Este ficheiro',
      thisFileTip: 'Estatísticas apenas do ficheiro ativo',
      allFiles: 'Todos os {count} ficheiros',
      allFilesTip: 'Todos os ficheiros abertos, para comparar populações entre amostras'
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
      file: 'Ficheiro',
      sortFilesTip: 'Ordenar amostras por nome',
      population: 'População',
      sortPopulationsTip: 'Ordenar populações por nome dentro de cada pai',
      sortStatTip: 'Ordenar por esta estatística dentro de cada pai',
      removeColumnTip: 'Remover esta coluna',
      removeColumnAria: 'Remover a coluna {column}',
      noGates: 'Nenhum gate definido. Desenhe um gate para ver estatísticas.',
      notCounted: 'não contado',
      addStatsHint: 'Adicione estatísticas de MFI e dispersão com {button} — podem ser mostrados vários parâmetros lado a lado.',
      regionLabel: 'Estatísticas das populações',
      geoMeanCoverageLow:
        'Calculada com apenas {used} de {total} valores: {excluded}% são zero ou negativos e ficam de fora, pelo que isto descreve a parte positiva da população, não a população toda.',
      geoMeanCoverage: 'Média geométrica de {used} de {total} valores: só os valores positivos têm logaritmo.'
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
      currentFile: 'ficheiro atual',
      filesScope: { one: '{count} ficheiro', other: '{count} ficheiros' },
      table: 'Esta tabela',
      tableHint: 'Uma linha por população, colunas como mostradas',
      allParameters: 'Todos os parâmetros',
      allParametersHint: 'Todos os parâmetros, uma linha cada — para varrimentos de marcadores'
    },
    errors: {
      ancestorNotCounted: '“{parent}” não pode ser contado, nem as populações dentro dele.',
      noStatistics: 'Não foi possível calcular estatísticas para os ficheiros abertos.',
      clipboard: 'Não foi possível escrever na área de transferência.',
      nothingToExport: 'Nenhum ficheiro aberto ou nenhum gate definido',
      partialExport: '{exported} de {total} ficheiros exportados. Sem estatísticas para: {skipped}.'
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
      files: { one: '{count} ficheiro', other: '{count} ficheiros' },
      gates: { one: '{count} gate', other: '{count} gates' },
      metric: 'Métrica:',
      parameter: 'Parâmetro:',
      refresh: 'Atualizar',
      loading: 'A carregar…',
      exportMatrix: 'Exportar matriz',
      exportMatrixTip: 'Guardar a tabela acima (a estatística selecionada) como CSV',
      exportFull: 'Exportar tudo',
      exportFullTip: 'Guardar todas as estatísticas de cada ficheiro, gate e parâmetro como CSV',
      exporting: 'A exportar o ficheiro {current} de {total}…',
      cancelExport: 'Cancelar exportação',
      computing: 'A calcular estatísticas em lote…',
      cancelling: 'A cancelar…',
      fileProgress: 'Ficheiro {current} de {total}',
      empty: 'Abra ficheiros e defina gates para executar a análise em lote.',
      colFile: 'Ficheiro',
      footerMean: 'Média',
      footerSd: 'DP',
      noParameter: 'Este ficheiro não tem o canal {param}.'
    },
    exportFailed: { csv: 'Exportação CSV' },
    graph: { errors: { gateNotFound: 'Gate selecionado não encontrado.' } }
  },
  toolbar: {
    undoTip: 'Anular (Ctrl+Z)',
    redoTip: 'Refazer (Ctrl+Y)',
    comp: 'Comp',
    allEvents: 'Todos os eventos (CSV)',
    batchExportAll: 'Exportar todos os ficheiros',
    exporting: 'A exportar…',
    exported: { one: '{n} evento exportado', other: '{n} eventos exportados' },
    exportFailed: 'A exportação falhou: {error}',
    selectOutputFolder: 'Selecionar a pasta de destino',
    batchExporting: 'A exportar em lote…',
    batchExported: { one: '{n} eventos exportados de {count} ficheiro', other: '{n} eventos exportados de {count} ficheiros' },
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
