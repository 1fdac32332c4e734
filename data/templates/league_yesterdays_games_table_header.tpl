<table class="games">
<tr class="head"><td colspan="3">[%TITLE]</td></tr>
