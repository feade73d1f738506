/*
 * Draws one framed panel for each row of a data set and keeps the highlighted panel in step with
 * the current row. Notifications come in through the DataLink overrides: a change of rows rebuilds
 * all the panels, a scroll only moves the thick border. A mouse press travels the other way: the
 * event filter finds the panel and locates its key in the data set. Panels and rows are matched by
 * key value, and recriando_ shuts out the notifications caused by the rebuild's own walk over the
 * rows.
 */
#include "entities/vehicles/PaineisFoto.h"

#include "platform/data/dataset.h"
#include "platform/data/field.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace zorda::entities {

namespace {
constexpr int kColunas = 3;
constexpr int kLargura = 160;
constexpr int kAltura = 120;
}  // namespace

TPaineisFoto::TPaineisFoto(QWidget* parent, const QString& name, zorda::data::DataSource* source, const QString& imageField,
                           const QString& textField, const QString& keyField)
    : QScrollArea(parent), imageField_(imageField), textField_(textField), keyField_(keyField) {
  setObjectName(name);
  setWidgetResizable(true);
  conteudo_ = new QWidget;
  grade_ = new QGridLayout(conteudo_);
  grade_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWidget(conteudo_);
  setDataSource(source);
  recria();
}

// Detaches while the object is still whole, so the data source keeps no link to a destroyed
// widget.
TPaineisFoto::~TPaineisFoto() { setDataSource(nullptr); }

int TPaineisFoto::atual() const {
  zorda::data::DataSet* ds = dataSet();
  if (!ds || !ds->isActive() || ds->isEmpty())
    return -1;
  const QVariant chave = ds->fieldByName(keyField_).value();
  for (size_t i = 0; i < paineis_.size(); ++i)
    if (paineis_[i].chave == chave)
      return int(i);
  return -1;
}

void TPaineisFoto::recria() {
  if (recriando_)
    return;
  // Deleting a frame takes its labels along, as they are its children. This runs before the data
  // set checks, so a closed or empty set leaves no old panels behind.
  for (Painel& p : paineis_)
    delete p.frame;
  paineis_.clear();
  zorda::data::DataSet* ds = dataSet();
  if (!ds || !ds->isActive() || ds->isEmpty())
    return;
  // Reading every row moves the cursor: the current row is found again afterwards.
  recriando_ = true;
  const QVariant atual = ds->fieldByName(keyField_).value();
  try {
    for (ds->first(); !ds->eof(); ds->next()) {
      Painel p;
      p.chave = ds->fieldByName(keyField_).value();
      p.frame = new QFrame(conteudo_);
      p.frame->setObjectName(QStringLiteral("painelFoto"));
      p.frame->setFrameShape(QFrame::Box);
      p.frame->setLineWidth(1);
      auto* l = new QVBoxLayout(p.frame);
      p.imagem = new QLabel(p.frame);
      p.imagem->setObjectName(QStringLiteral("imgFoto"));
      p.imagem->setFixedSize(kLargura, kAltura);
      p.imagem->setAlignment(Qt::AlignCenter);
      QPixmap foto;
      // A picture that cannot be loaded leaves the label blank at its fixed size, and the row
      // keeps its panel. Scaling keeps the proportions: 1600 x 900 becomes 160 x 90.
      if (foto.loadFromData(ds->fieldByName(imageField_).asBytes()))
        p.imagem->setPixmap(foto.scaled(kLargura, kAltura, Qt::KeepAspectRatio, Qt::SmoothTransformation));
      p.descricao = new QLabel(ds->fieldByName(textField_).asString(), p.frame);
      p.descricao->setObjectName(QStringLiteral("descricaoFoto"));
      p.descricao->setAlignment(Qt::AlignCenter);
      p.descricao->setMaximumWidth(kLargura);
      l->addWidget(p.imagem);
      l->addWidget(p.descricao);
      p.frame->installEventFilter(this);
      p.imagem->installEventFilter(this);
      p.descricao->installEventFilter(this);
      const int n = int(paineis_.size());
      // Filled line by line: the fifth panel has n = 4 and lands in row 1, column 1.
      grade_->addWidget(p.frame, n / kColunas, n % kColunas);
      paineis_.push_back(p);
    }
    // Done while recriando_ is still set, so going back to the row does not start another rebuild.
    ds->locate(keyField_, atual);
  } catch (...) {
    recriando_ = false;
    throw;
  }
  recriando_ = false;
  marca();
}

void TPaineisFoto::marca() {
  if (recriando_)
    return;
  const int a = atual();
  for (size_t i = 0; i < paineis_.size(); ++i)
    paineis_[i].frame->setLineWidth(int(i) == a ? 3 : 1);
  if (a >= 0)
    ensureWidgetVisible(paineis_[size_t(a)].frame);
}

bool TPaineisFoto::vaiPara(const QVariant& chave) {
  zorda::data::DataSet* ds = dataSet();
  return ds && ds->isActive() && ds->locate(keyField_, chave);
}

bool TPaineisFoto::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
    return QScrollArea::eventFilter(watched, event);
  for (const Painel& p : paineis_) {
    if (watched != p.frame && watched != p.imagem && watched != p.descricao)
      continue;
    // Copied before moving the cursor: locating can notify this object, and a rebuild would clear
    // paineis_ and leave p dangling.
    const QVariant chave = p.chave;
    const bool naImagem = watched == p.imagem;
    if (!vaiPara(chave))
      return true;
    if (event->type() == QEvent::MouseButtonDblClick && naImagem && OnDblClick)
      OnDblClick();
    return true;
  }
  return QScrollArea::eventFilter(watched, event);
}

}  // namespace zorda::entities
