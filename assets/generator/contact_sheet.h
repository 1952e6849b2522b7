#pragma once
// One picture that shows every picture of the game at three times its size,
// each under its name, so the whole art can be reviewed at a glance.

#include <QImage>

#include <string>
#include <vector>

namespace gen {

struct NamedPicture {
    std::string name;
    QImage picture;
};

QImage contactSheet(const std::vector<NamedPicture>& pictures);

}  // namespace gen
