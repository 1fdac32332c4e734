<table class="lines">
<tr class="head"><td class="name">[%Team]</td><td>AB</td><td>R</td><td>H</td><td>RBI</td><td>BB</td><td>K</td><td>LOB</td><td>AVG</td><td>Season HR</td><td>Season RBI</td></tr>
