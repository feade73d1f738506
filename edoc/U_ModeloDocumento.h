#pragma once
// What the document-template screens share (the template printing of "Impressão de Documentos" and
// the CT-e companion documents): the run components of a template's data queries, the office
// document fill through the printing layer's office layer, and the office program's detection.
//
// Where the original drove Word or OpenOffice by automation, the template's DOCX/ODT file is filled
// here and its copies are opened through the desktop (DesktopLauncher) or printed through the office
// program (OfficeProgram); the detection answers "OPENOFFICE" when that program is installed.

#include "edoc/zorda_edoc_export.h"
#include "platform/data/datasetrowsource.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/printing/reporttemplate.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zorda::edoc {

ZORDA_EDOC_EXPORT extern const char* const kProblemasModelo;  // "Problemas ao buscar o modelo. ..."
ZORDA_EDOC_EXPORT extern const char* const kTituloAdvertencia;  // ".:: Advertência ::."
ZORDA_EDOC_EXPORT extern const char* const kTituloAviso;        // ".:: Aviso ::."

// A template's failure with the text the user sees.
class ZORDA_EDOC_EXPORT ErroModeloDocumento : public std::runtime_error {
 public:
  explicit ErroModeloDocumento(const QString& texto) : std::runtime_error(texto.toStdString()), texto_(texto) {}
  QString texto() const { return texto_; }

 private:
  QString texto_;
};

// A template query is run only when it is one SELECT or WITH statement (comments and one trailing ";"
// allowed): the queries are typed by users of the host and run on the screen's connection.
ZORDA_EDOC_EXPORT bool consultaDeModeloPermitida(const QString& sql);

// One data query of a template with its data source and, for report templates, its pipeline.
struct ZORDA_EDOC_EXPORT ComponenteModelo {
  double id = 0;
  QString nome;
  double master = 0;  // 0 = top level
  std::unique_ptr<zorda::data::Query> query;
  std::unique_ptr<zorda::data::DataSource> dataSource;
  std::unique_ptr<zorda::data::DataSetRowSource> pipeline;
};

// The run components of one template ("RBqry_"/"RBspd_" + NOME, "RBds_" + NOME, "RBpp_" + NOME).
class ZORDA_EDOC_EXPORT ComponentesModelo {
 public:
  // Builds the data queries of the template, masters first. Each query's SQL parameters named as a
  // parameter of the template are typed from its TIPO and bound to its VALOR_DEFAULT. With
  // `ligarMestres` a detail query reads its parameters from its master's current row and follows it.
  // A query that is not one SELECT or WITH refuses the template (ErroModeloDocumento naming it).
  void criar(double idModelo, bool pipelines, bool ligarMestres);
  void destruir();
  bool vazio() const { return itens_.empty(); }
  const std::vector<std::unique_ptr<ComponenteModelo>>& itens() const { return itens_; }
  ComponenteModelo* porNome(const QString& nome) const;
  QList<ComponenteModelo*> principais() const;
  // The pipelines by user name (NOME).
  zorda::printing::ReportPipelines pipelines() const;
  // Opens the queries that are closed (masters first).
  void abrir();

 private:
  std::vector<std::unique_ptr<ComponenteModelo>> itens_;
};

// "OPENOFFICE" when the office program is installed, else "NENHUM".
ZORDA_EDOC_EXPORT QString verificarSoftwareInstalado();

// The row's columns by upper-case name, null as empty text.
ZORDA_EDOC_EXPORT QMap<QString, QString> valoresDaLinha(zorda::data::DataSet& ds);

// Fills the office template once per row of `principal` (none: the file once, unfilled) and writes
// the copies. `copiasAnteriores` true: the copy of every row but the last is kept under the file's
// full name followed by the row number and ".doc", the last row's copy is the file itself; false:
// each row's copy replaces the previous one in the file. Returns the files of the copies, in order.
// A document that is no DOCX/ODT raises OfficeDocumentError.
ZORDA_EDOC_EXPORT QStringList preencherDocumentoOffice(const QString& arquivo, const QByteArray& modelo,
                                                       zorda::data::Query* principal, bool copiasAnteriores);

// Prints the copies through the office program on `impressora` with `copias` each, waiting for the
// spooler after each; a copy that fails is skipped.
ZORDA_EDOC_EXPORT void imprimirCopiasOffice(const QStringList& arquivos, const QString& impressora, int copias);

// The temporary folder with a trailing separator.
ZORDA_EDOC_EXPORT QString diretorioTemporario();

// Reads a report template of MODELO_DOCUMENTO and binds it to the run components' pipelines; a
// template this system cannot read raises ErroModeloDocumento with the failure text naming it.
ZORDA_EDOC_EXPORT std::unique_ptr<zorda::printing::Report> carregarRelatorioModelo(const QByteArray& modelo,
                                                                                  const QString& descricao,
                                                                                  const ComponentesModelo& componentes);

}  // namespace zorda::edoc
