<table class="lines">
<tr class="head"><td class="name">[%Team]</td><td>IP</td><td>H</td><td>R</td><td>ER</td><td>BB</td><td>K</td><td>HR</td><td>PI</td><td>PS</td><td>ERA</td></tr>
