<table class="data">
<tr><td class="line0_l" colspan="[%COLSPAN]">[%TITLE]</td></tr>
