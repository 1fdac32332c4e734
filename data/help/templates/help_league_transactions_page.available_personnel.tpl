<h2>League Transactions: available personnel</h2>
<p>Coaches and scouts without a club.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
