<table class="breaking_news">
<tr class="head"><td colspan="2">Breaking News</td></tr>
