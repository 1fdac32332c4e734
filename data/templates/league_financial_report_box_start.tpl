<table class="data sort_[%SORTCODE]">
<tr><td class="line0_l" colspan="3">[%TITLE]</td></tr>
