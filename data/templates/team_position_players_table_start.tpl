<table class="data">
<tr><td class="line0_l" colspan="16">[%TITLE]</td></tr>
<tr><td class="line0">#</td><td class="line0_l">B</td><td class="line0_l">Name</td><td class="line0_l">Pos</td><td class="line0">G</td><td class="line0">AB</td><td class="line0">H</td><td class="line0">HR</td><td class="line0">RBI</td><td class="line0">R</td><td class="line0">BB</td><td class="line0">K</td><td class="line0">AVG</td><td class="line0">OBP</td><td class="line0">SLG</td><td class="line0"></td></tr>
