// Teksten van het statistiekpaneel, de batchanalyse en de eventexport (Nederlands).
export default {
  stats: {
    rows: { one: '{count} rij', other: '{count} rijen' },
    updating: 'Bijwerken…',
    scope: {
      thisFile: 'Dit bestand',
      thisFileTip: 'Statistieken van alleen het actieve bestand',
      allFiles: 'Alle {count} bestanden',
      allFilesTip: 'Alle geopende bestanden, zodat populaties tussen samples kunnen worden vergeleken'
    },
    populationStat: { count: 'Aantal', percent_of_total: '% Totaal', percent_of_parent: '% Ouder' },
    parameterStat: {
      mean: 'Gemiddelde',
      median: 'Mediaan',
      geometric_mean: 'Geo-gem.',
      std_dev: 'SD',
      cv: 'CV',
      robust_cv: 'rCV',
      min: 'Min',
      max: 'Max'
    },
    table: {
      file: 'Bestand',
      sortFilesTip: 'Samples op naam sorteren',
      population: 'Populatie',
      sortPopulationsTip: 'Populaties binnen elke ouder op naam sorteren',
      sortStatTip: 'Binnen elke ouder op deze statistiek sorteren',
      removeColumnTip: 'Deze kolom verwijderen',
      removeColumnAria: 'Kolom {column} verwijderen',
      noGates: 'Geen gates gedefinieerd. Teken een gate om statistieken te zien.',
      notCounted: 'niet geteld',
      addStatsHint: 'Voeg MFI- en spreidingsstatistieken toe met {button} — meerdere parameters kunnen naast elkaar worden getoond.',
      regionLabel: 'Populatiestatistieken',
      geoMeanCoverageLow:
        'Berekend op slechts {used} van {total} waarden: {excluded}% is nul of negatief en weggelaten, dus dit beschrijft het positieve deel van de populatie, niet de hele populatie.',
      geoMeanCoverage: 'Geometrisch gemiddelde van {used} van {total} waarden: alleen positieve waarden hebben een logaritme.'
    },
    copy: {
      tip: 'Kopiëren als TSV — geselecteerde rijen, of de hele tabel als niets is geselecteerd',
      copyRows: '{count} kopiëren'
    },
    addStat: {
      button: '+ Statistiek',
      tip: 'Statistiekkolommen toevoegen',
      population: 'Populatie',
      statistic: 'Statistiek',
      parameters: 'Parameters',
      filterParameters: 'Parameters filteren…',
      noMatchingParameter: 'Geen overeenkomende parameter.',
      addColumns: { zero: 'Kolommen toevoegen', one: '{count} kolom toevoegen', other: '{count} kolommen toevoegen' },
      clearParameterColumns: 'Parameterkolommen wissen'
    },
    exportMenu: {
      heading: '{scope} exporteren',
      currentFile: 'huidig bestand',
      filesScope: { one: '{count} bestand', other: '{count} bestanden' },
      table: 'Deze tabel',
      tableHint: 'Eén rij per populatie, kolommen zoals getoond',
      allParameters: 'Alle parameters',
      allParametersHint: 'Elke parameter, één rij per parameter — voor markerscans'
    },
    errors: {
      ancestorNotCounted: '“{parent}” kan niet worden geteld, en de populaties daarbinnen dus ook niet.',
      noStatistics: 'Er konden geen statistieken worden berekend voor de geopende bestanden.',
      clipboard: 'Kon niet naar het klembord schrijven.',
      nothingToExport: 'Geen bestanden geopend of geen gates gedefinieerd',
      partialExport: '{exported} van {total} bestanden geëxporteerd. Geen statistieken voor: {skipped}.'
    }
  },
  analysis: {
    close: 'Sluiten',
    cancel: 'Annuleren',
    stat: {
      count: 'Aantal',
      percentOfTotal: '% van totaal',
      percentOfParent: '% van ouder',
      mean: 'Gemiddelde',
      median: 'Mediaan',
      geoMean: 'Geo-gem.',
      stdDev: 'SD',
      cvPercent: 'CV%'
    },
    batch: {
      title: 'Batchanalyse',
      matrixSize: '{files} × {gates}',
      files: { one: '{count} bestand', other: '{count} bestanden' },
      gates: { one: '{count} gate', other: '{count} gates' },
      metric: 'Maat:',
      parameter: 'Parameter:',
      refresh: 'Vernieuwen',
      loading: 'Laden…',
      exportMatrix: 'Matrix exporteren',
      exportMatrixTip: 'De tabel hierboven (de gekozen statistiek) opslaan als CSV',
      exportFull: 'Alles exporteren',
      exportFullTip: 'Elke statistiek voor elk bestand, elke gate en elke parameter opslaan als CSV',
      exporting: 'Bestand {current} van {total} wordt geëxporteerd…',
      cancelExport: 'Export annuleren',
      computing: 'Batchstatistieken berekenen…',
      cancelling: 'Wordt geannuleerd…',
      fileProgress: 'Bestand {current} van {total}',
      empty: 'Open bestanden en definieer gates om een batchanalyse uit te voeren.',
      colFile: 'Bestand',
      footerMean: 'Gemiddelde',
      footerSd: 'SD',
      noParameter: 'Dit bestand heeft geen kanaal {param}.'
    },
    exportFailed: { csv: 'CSV-export' },
    graph: { errors: { gateNotFound: 'Geselecteerde gate niet gevonden.' } }
  },
  toolbar: {
    undoTip: 'Ongedaan maken (Ctrl+Z)',
    redoTip: 'Opnieuw (Ctrl+Y)',
    comp: 'Comp',
    allEvents: 'Alle events (CSV)',
    batchExportAll: 'Alle bestanden exporteren',
    exporting: 'Exporteren…',
    exported: { one: '{n} event geëxporteerd', other: '{n} events geëxporteerd' },
    exportFailed: 'Export mislukt: {error}',
    selectOutputFolder: 'Uitvoermap kiezen',
    batchExporting: 'Batchexport bezig…',
    batchExported: { one: '{n} events geëxporteerd uit {count} bestand', other: '{n} events geëxporteerd uit {count} bestanden' },
    batchExportFailed: 'Batchexport mislukt: {error}',
    stats: 'Stats',
    batch: 'Batch',
    correlation: 'Corr',
    graph: 'Grafiek',
    proliferation: 'Prolif',
    doseResponse: 'Dosis-resp',
    ai: 'AI',
    batchAnalysis: 'Batchanalyse…',
    exportLabel: 'Eventexport'
  },
  appExport: {
    failed: '{what} mislukt.\n\n{detail}',
    unknownError: 'Onbekende fout.'
  }
};
