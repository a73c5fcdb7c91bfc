// Outside services.
