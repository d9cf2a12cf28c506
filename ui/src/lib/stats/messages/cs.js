// Texts of the statistics panel, batch analysis and event export (Czech).
export default {
  stats: {
    rows: { one: '{count} řádek', few: '{count} řádky', many: '{count} řádku', other: '{count} řádků' },
    updating: 'Aktualizuje se…',
    scope: {
      thisFile: 'Tento soubor',
      thisFileTip: 'Statistiky jen pro aktivní soubor',
      allFiles: 'Všechny soubory ({count})',
      allFilesTip: 'Všechny otevřené soubory, aby bylo možné porovnat populace mezi vzorky'
    },
    populationStat: { count: 'Počet', percent_of_total: '% celku', percent_of_parent: '% rodiče' },
    parameterStat: {
      mean: 'Průměr',
      median: 'Medián',
      geometric_mean: 'Geo. průměr',
      std_dev: 'SD',
      cv: 'CV',
      robust_cv: 'rCV',
      min: 'Min',
      max: 'Max'
    },
    table: {
      file: 'Soubor',
      sortFilesTip: 'Seřadit vzorky podle názvu',
      population: 'Populace',
      sortPopulationsTip: 'Seřadit populace podle názvu v rámci každého rodiče',
      sortStatTip: 'Seřadit podle této statistiky v rámci každého rodiče',
      removeColumnTip: 'Odebrat tento sloupec',
      removeColumnAria: 'Odebrat sloupec {column}',
      noGates: 'Nejsou definovány žádné gaty. Nakreslete gate a zobrazí se statistiky.',
      notCounted: 'nespočítáno',
      addStatsHint: 'Statistiky MFI a rozptylu přidáte pomocí {button} – vedle sebe lze zobrazit více parametrů.',
      regionLabel: 'Statistiky populací',
      geoMeanCoverageLow:
        'Vypočteno jen z {used} z {total} hodnot: {excluded} % je nulových nebo záporných a jsou vynechány, takže to popisuje pozitivní část populace, ne celou.',
      geoMeanCoverage: 'Geometrický průměr z {used} z {total} hodnot: logaritmus mají jen kladné hodnoty.'
    },
    copy: {
      tip: 'Kopírovat jako TSV – vybrané řádky, nebo celou tabulku, pokud není nic vybráno',
      copyRows: 'Kopírovat {count}'
    },
    addStat: {
      button: '+ Statistika',
      tip: 'Přidat sloupce statistik',
      population: 'Populace',
      statistic: 'Statistika',
      parameters: 'Parametry',
      filterParameters: 'Filtrovat parametry…',
      noMatchingParameter: 'Žádný odpovídající parametr.',
      addColumns: {
        zero: 'Přidat sloupce',
        one: 'Přidat {count} sloupec',
        few: 'Přidat {count} sloupce',
        many: 'Přidat {count} sloupce',
        other: 'Přidat {count} sloupců'
      },
      clearParameterColumns: 'Vymazat sloupce parametrů'
    },
    exportMenu: {
      heading: 'Exportovat {scope}',
      currentFile: 'aktuální soubor',
      filesScope: { one: '{count} soubor', few: '{count} soubory', many: '{count} souboru', other: '{count} souborů' },
      table: 'Tato tabulka',
      tableHint: 'Jeden řádek na populaci, sloupce jako na obrazovce',
      allParameters: 'Všechny parametry',
      allParametersHint: 'Každý parametr na vlastním řádku – pro přehledy markerů'
    },
    errors: {
      ancestorNotCounted: '„{parent}“ nelze spočítat, a proto ani populace uvnitř.',
      noStatistics: 'Pro otevřené soubory nelze vypočítat žádné statistiky.',
      clipboard: 'Do schránky nelze zapisovat.',
      nothingToExport: 'Nejsou otevřeny žádné soubory nebo definovány žádné gaty',
      partialExport: 'Exportováno {exported} z {total} souborů. Bez statistik: {skipped}.'
    }
  },
  analysis: {
    close: 'Zavřít',
    cancel: 'Zrušit',
    stat: {
      count: 'Počet',
      percentOfTotal: '% z celku',
      percentOfParent: '% z rodiče',
      mean: 'Průměr',
      median: 'Medián',
      geoMean: 'Geo. průměr',
      stdDev: 'SD',
      cvPercent: 'CV%'
    },
    batch: {
      title: 'Dávková analýza',
      matrixSize: '{files} × {gates}',
      files: { one: '{count} soubor', few: '{count} soubory', many: '{count} souboru', other: '{count} souborů' },
      gates: { one: '{count} gate', few: '{count} gaty', many: '{count} gatu', other: '{count} gatů' },
      metric: 'Metrika:',
      parameter: 'Parametr:',
      refresh: 'Obnovit',
      loading: 'Načítá se…',
      exportMatrix: 'Exportovat matici',
      exportMatrixTip: 'Uložit tabulku výše (vybranou statistiku) jako CSV',
      exportFull: 'Exportovat vše',
      exportFullTip: 'Uložit všechny statistiky pro každý soubor, gate a parametr jako CSV',
      exporting: 'Exportuje se soubor {current} z {total}…',
      cancelExport: 'Zrušit export',
      computing: 'Počítají se dávkové statistiky…',
      cancelling: 'Ruší se…',
      fileProgress: 'Soubor {current} z {total}',
      empty: 'Pro dávkovou analýzu otevřete soubory a definujte gaty.',
      colFile: 'Soubor',
      footerMean: 'Průměr',
      footerSd: 'SD',
      noParameter: 'Tento soubor nemá kanál {param}.'
    },
    exportFailed: { csv: 'Export CSV' },
    graph: { errors: { gateNotFound: 'Vybraný gate nebyl nalezen.' } }
  },
  toolbar: {
    undoTip: 'Zpět (Ctrl+Z)',
    redoTip: 'Znovu (Ctrl+Y)',
    comp: 'Komp',
    allEvents: 'Všechny události (CSV)',
    batchExportAll: 'Exportovat všechny soubory',
    exporting: 'Exportuje se…',
    exported: {
      one: 'Exportována {n} událost',
      few: 'Exportovány {n} události',
      many: 'Exportováno {n} události',
      other: 'Exportováno {n} událostí'
    },
    exportFailed: 'Export selhal: {error}',
    selectOutputFolder: 'Vyberte výstupní složku',
    batchExporting: 'Dávkový export…',
    batchExported: {
      one: 'Exportováno {n} událostí z {count} souboru',
      few: 'Exportováno {n} událostí ze {count} souborů',
      many: 'Exportováno {n} událostí z {count} souboru',
      other: 'Exportováno {n} událostí z {count} souborů'
    },
    batchExportFailed: 'Dávkový export selhal: {error}',
    stats: 'Statistiky',
    batch: 'Dávka',
    correlation: 'Korel',
    graph: 'Graf',
    proliferation: 'Prolif',
    doseResponse: 'Dávka-odp',
    ai: 'AI',
    batchAnalysis: 'Dávková analýza…',
    exportLabel: 'Export událostí'
  },
  appExport: {
    failed: '{what} selhal.\n\n{detail}',
    unknownError: 'Neznámá chyba.'
  }
};
