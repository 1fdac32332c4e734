<table class="data">
<tr><td class="line0_l" colspan="13"><b>[%TITLE]</b></td></tr>
