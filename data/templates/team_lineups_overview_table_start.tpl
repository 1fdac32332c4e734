<table class="data">
<tr><td class="line0_l" colspan="8">[%TITLE]</td></tr>
<tr><td class="line0">#</td><td class="line0_l">Name</td><td class="line0_l">B</td><td class="line0_l">Pos</td><td class="line0">AVG</td><td class="line0">HR</td><td class="line0">RBI</td><td class="line0">SB</td></tr>
