<h3 class="history_caption">Post-Season Results</h3>
<table class="history_table">
