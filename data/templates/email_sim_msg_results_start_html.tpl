<p><b>The results</b></p>
<table style="border-collapse: collapse;">
