<h2>League Transactions: available personnel</h2>
<p>Coaches and scouts without a club.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
